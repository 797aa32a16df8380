#include "Jogadas.h"

#include <cstdlib>
#include <iterator>

#include "PaletteColors.h"

const char* const Jogadas::partNames[Entries] = {"Lataria", "Parachoque", "Pneu", "Banco",
                                                 "Frente"};

Jogadas::Jogadas() {
    // Built from the back, so that the head ends up as partNames[0]. Should an allocation fail
    // here, the List2 destructor of the finished base frees the entries made so far.
    for (std::int32_t pos = Entries - 1; pos >= 0; --pos)
        InsereNoInicio(partNames[pos], unpaintedColor.name);
}

void Jogadas::ColorRandomizer() {
    for (std::int32_t pos = 0; pos < Entries; ++pos) {
        const char* colour = paletteColors[std::rand() % std::size(paletteColors)].name;
        InsereNoLugar(partNames[pos], colour, pos);
    }
}

void Jogadas::Replace(const std::string& parte, const std::string& cor) {
    std::int32_t pos = 0;
    for (Node* entry = H; entry != nullptr && pos < Entries; entry = entry->next, ++pos) {
        if (entry->Parte == parte)
            entry->Cor = cor;
    }
}

std::int32_t Jogadas::Score(const List2& SequenciaCorreta) const {
    SequenciaCorreta.Imprime();
    return 100 * Compara(SequenciaCorreta);
}
