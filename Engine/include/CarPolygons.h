#pragma once

// The hit polygons of a car's layers, in the pixel coordinates of the layer images (origin at
// the image's top-left corner, y down, corners clockwise on screen). The generator draws each
// part as exactly these polygons and the paint screen hit-tests them, so the pictures and the
// hit areas cannot drift apart.
struct CarPolygon {
    const char* part;     // the layer the polygon belongs to
    int vertexCount;      // how many of the corners below are used
    float vertices[5][2]; // the corners, (x, y), in the order they are added
};

// Polygon k of every car is carPolygons[k - 1].
inline constexpr int carPolygonCount = 8;
inline constexpr CarPolygon carPolygons[carPolygonCount] = {
    {"Lataria", 4, {{130, 60}, {233, 96}, {215, 158}, {92, 117}}},
    {"Lataria", 4, {{89, 118}, {215, 161}, {160, 203}, {25, 161}}},
    {"Lataria", 4, {{216, 160}, {350, 80}, {377, 165}, {176, 255}}},
    {"Parachoque", 5, {{24, 205}, {195, 259}, {198, 282}, {161, 299}, {17, 248}}},
    {"Pneu", 4, {{211, 203}, {254, 215}, {249, 294}, {189, 292}}},
    {"Pneu", 4, {{315, 139}, {347, 143}, {353, 218}, {293, 222}}},
    {"Banco", 5, {{170, 34}, {307, 65}, {304, 120}, {235, 172}, {129, 131}}},
    {"Frente", 4, {{29, 158}, {165, 205}, {173, 259}, {25, 208}}},
};

// The size of every car layer image: the polygons reach x 377 and y 299.
inline constexpr int carLayerWidth = 400;
inline constexpr int carLayerHeight = 320;
