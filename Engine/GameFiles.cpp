#include "GameFiles.h"

#include <iostream>
#include <string>

#include <allegro5/allegro.h>

namespace {

// The files that tell the game's directory: the first screen's background and both fonts. A
// directory that lacks one of them is not taken for it; another image missing beside them
// only leaves its object blank and unclickable.
constexpr const char* probedFiles[] = {"images/MenuBack.jpg", "fonts/!MISQOT.ttf",
                                       "fonts/quillmarksUI.ttf"};

// The first probed file that the working directory lacks, or null when it has them all.
const char* missingFile() {
    for (const char* file : probedFiles)
        if (!al_filename_exists(file))
            return file;
    return nullptr;
}

std::string text(const ALLEGRO_PATH* path) {
    return al_path_cstr(path, ALLEGRO_NATIVE_PATH_SEP);
}

// The working directory, ending in a separator like the executable's.
std::string workingDirectory() {
    char* current = al_get_current_directory();
    if (!current)
        return ".";
    ALLEGRO_PATH* path = al_create_path_for_directory(current);
    al_free(current);
    const std::string directory = text(path);
    al_destroy_path(path);
    return directory;
}

// The executable's directory, or "" when Allegro cannot tell it.
std::string executableDirectory() {
    ALLEGRO_PATH* path = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
    if (!path)
        return "";
    const std::string directory = text(path);
    al_destroy_path(path);
    return directory;
}

void reportMissing(const char* file, const std::string& directory) {
    std::cerr << "painting-game: could not find " << file << " in " << directory << std::endl;
}

} // namespace

bool GameFiles::enter() {
    const char* missingHere = missingFile();
    if (!missingHere)
        return true;
    const std::string here = workingDirectory();
    const std::string beside = executableDirectory();
    const char* missingBeside = missingHere;
    if (!beside.empty() && beside != here && al_change_directory(beside.c_str()))
        missingBeside = missingFile();
    if (!missingBeside)
        return true;
    reportMissing(missingHere, here);
    if (!beside.empty() && beside != here)
        reportMissing(missingBeside, beside);
    return false;
}
