#include "BookLanguage.h"

#include <array>

#include "SheetSettings.h"
#include "Wording.h"

namespace pelorin {

namespace {

// The words follow the glossary of docs/translations.md.
constexpr std::array<BookLanguage, 7> kLanguages{{
    {"en", "English", DefaultAnswersTitle, NameLineText, "Maze #%1", "page %1", "difficulty %1", '.', StartMarkText,
     FinishMarkText},
    {"de", "Deutsch", "Lösungen", "Name: ________  Datum: ________", "Labyrinth Nr. %1", "Seite %1", "Schwierigkeit %1",
     ',', "Start", "Ziel"},
    {"fr", "Français", "Solutions", "Nom : ________  Date : ________", "Labyrinthe n° %1", "page %1", "difficulté %1",
     ',', "Début", "Fin"},
    {"es", "Español", "Soluciones", "Nombre: ________  Fecha: ________", "Laberinto n.º %1", "página %1",
     "dificultad %1", ',', "Inicio", "Meta"},
    {"it", "Italiano", "Soluzioni", "Nome: ________  Data: ________", "Labirinto n. %1", "pagina %1", "difficoltà %1",
     ',', "Inizio", "Arrivo"},
    {"nl", "Nederlands", "Oplossingen", "Naam: ________  Datum: ________", "Doolhof nr. %1", "pagina %1",
     "moeilijkheid %1", ',', "Begin", "Einde"},
    {"pt_BR", "Português (Brasil)", "Soluções", "Nome: ________  Data: ________", "Labirinto nº %1", "página %1",
     "dificuldade %1", ',', "Início", "Fim"},
}};

}  // namespace

std::span<const BookLanguage> BookLanguageTable() { return kLanguages; }

const BookLanguage* FindBookLanguage(std::string_view code) {
    for (const BookLanguage& language : kLanguages)
        if (SameWord(code, language.code)) return &language;
    return nullptr;
}

const BookLanguage& BookLanguageOf(std::string_view code) {
    const BookLanguage* language = FindBookLanguage(code);
    return language ? *language : kLanguages[0];
}

}  // namespace pelorin
