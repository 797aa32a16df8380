#pragma once

#include <cstdint>
#include <string>

#include "List2.h"

// The part-colour list of one car: its five paintable parts in a fixed order, all "Black" when
// made. It serves both as a car's correct colours and as the colours the player paints.
class Jogadas : public List2 {
public:
    // The parts, by position from the head.
    static const char* const partNames[Entries];

    Jogadas();

    // One rand() % 8 per part, in part order, naming a colour of the palette ("Black" is never
    // dealt); the generator is never seeded, so every run of the game deals the same colours.
    void ColorRandomizer();
    // Every entry holding parte gets the colour cor; an unknown part changes nothing.
    void Replace(const std::string& parte, const std::string& cor);
    // Prints SequenciaCorreta, then returns 100 for each part coloured as in it.
    std::int32_t Score(const List2& SequenciaCorreta) const;
};
