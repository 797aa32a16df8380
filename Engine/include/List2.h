#pragma once

#include <cstdint>
#include <string>

// One entry of a car's part-colour list.
struct Node {
    std::string Parte;   // the part name, e.g. "Lataria"
    std::string Cor;     // the colour name, e.g. "Black"
    Node* next{nullptr}; // the entry at the next position; null after the last entry
};

// A car's part-colour list: five entries addressed by position, 0 being the head. Once built it
// is a five-slot record whose entries are read, rewritten, compared and printed in place.
class List2 {
public:
    // How many entries a list of the game holds, and so how far every walk goes.
    static constexpr std::int32_t Entries{5};

    List2() = default;
    List2(const List2&) = delete;
    List2& operator=(const List2&) = delete;
    ~List2();

    void InsereNoInicio(const std::string& parte, const std::string& cor);
    // "part/colour" of the head as it was; the head's colour becomes "Black".
    std::string RetiraDoInicio();
    void InsereNoLugar(const std::string& parte, const std::string& cor, std::int32_t pos);
    // "part/colour" of the entry at pos as it was; its colour becomes "Black".
    std::string RetiraNoLugar(std::int32_t pos);
    // The position of the first entry holding both names, or -1.
    std::int32_t FindPosition(const std::string& parte, const std::string& cor) const;
    bool EstaNaLista(const std::string& parte, const std::string& cor) const;
    // How many of this list's entries have their pair somewhere in ListaAux.
    std::int32_t Compara(const List2& ListaAux) const;
    void Destroi();
    // Writes "Parte: <part> Cor: <colour>" for each entry, head first, to standard output.
    void Imprime() const;

protected:
    Node* H{nullptr}; // the entry at position 0; null while the list is empty

private:
    // The entry at pos; throws "Posicao Invalida" for a position the list does not have.
    Node* entryAt(std::int32_t pos) const;
    static std::string takeEntry(Node* entry);
};
