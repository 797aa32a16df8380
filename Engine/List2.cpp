/*
 * A singly linked list of part and colour entries headed by H and read only up to Entries
 * positions. Only insertion at the front allocates; positional writes and removals work on
 * existing nodes, and a removal returns part/colour and resets that entry to the unpainted colour
 * instead of unlinking it. Compara counts how many of this list's entries appear anywhere in
 * another list.
 */
#include "List2.h"

#include <iostream>
#include <stdexcept>

#include "PaletteColors.h"

List2::~List2() {
    Destroi();
}

void List2::InsereNoInicio(const std::string& parte, const std::string& cor) {
    // The head moves only once the node is fully built, so a failed allocation changes nothing.
    H = new Node{parte, cor, H};
}

std::string List2::RetiraDoInicio() {
    return takeEntry(entryAt(0));
}

// Overwrites an existing entry and never grows the list; it throws for a position outside 0 to
// Entries-1 or past the end of the chain.
void List2::InsereNoLugar(const std::string& parte, const std::string& cor, std::int32_t pos) {
    Node* entry = entryAt(pos);
    entry->Cor = cor;
    entry->Parte = parte;
}

std::string List2::RetiraNoLugar(std::int32_t pos) {
    return takeEntry(entryAt(pos));
}

std::int32_t List2::FindPosition(const std::string& parte, const std::string& cor) const {
    std::int32_t pos = 0;
    for (const Node* entry = H; entry != nullptr && pos < Entries; entry = entry->next, ++pos) {
        if (entry->Parte == parte && entry->Cor == cor)
            return pos;
    }
    return -1;
}

bool List2::EstaNaLista(const std::string& parte, const std::string& cor) const {
    return FindPosition(parte, cor) >= 0;
}

std::int32_t List2::Compara(const List2& ListaAux) const {
    std::int32_t matches = 0;
    std::int32_t pos = 0;
    // Order is ignored: an entry counts if the same pair sits at any position of the other list,
    // so two lists holding the same five pairs in different orders still give 5.
    for (const Node* entry = H; entry != nullptr && pos < Entries; entry = entry->next, ++pos) {
        if (ListaAux.EstaNaLista(entry->Parte, entry->Cor))
            ++matches;
    }
    return matches;
}

void List2::Destroi() {
    // Frees the whole chain, so that no entry can outlive the list whatever was inserted.
    while (H != nullptr) {
        Node* next = H->next;
        delete H;
        H = next;
    }
}

void List2::Imprime() const {
    std::int32_t pos = 0;
    for (const Node* entry = H; entry != nullptr && pos < Entries; entry = entry->next, ++pos)
        std::cout << "Parte: " << entry->Parte << " Cor: " << entry->Cor << std::endl;
}

Node* List2::entryAt(std::int32_t pos) const {
    if (pos < 0 || pos >= Entries)
        throw std::runtime_error("Posicao Invalida");
    Node* entry = H;
    for (std::int32_t step = 0; entry != nullptr && step < pos; ++step)
        entry = entry->next;
    if (entry == nullptr)
        throw std::runtime_error("Posicao Invalida");
    return entry;
}

std::string List2::takeEntry(Node* entry) {
    std::string text = entry->Parte + "/" + entry->Cor;
    entry->Cor = unpaintedColor.name;
    return text;
}
