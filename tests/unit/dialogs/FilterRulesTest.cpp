/*
 * Checks the rules that turn a "|"-separated file filter into the NUL-separated form a file dialog
 * takes, and what is read back from that form: the extension of a chosen type, the listed type
 * names, the chosen path and a path given its extension. Each test runs a table of cases through
 * one function and streams the input into the failure message, so a failing row can be found.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/FilterRules.h"

using namespace cmmDialog;
using namespace std::string_literals;

TEST(FilterRules, DialogFormHasANulForEverySeparatorAndOneAtTheEnd) {
    struct Case { std::string filter, dialogForm; };
    const Case cases[] = {
        {"Texto (*.txt)|*.txt", "Texto (*.txt)\0*.txt\0"s},
        {"Texto (*.txt)|*.txt|", "Texto (*.txt)\0*.txt\0"s},
        {"Texto|*.txt|Todos|*.*", "Texto\0*.txt\0Todos\0*.*\0"s},
        {"", "\0"s},
    };
    // Expected forms use the "s" suffix, since a plain literal would stop at its first NUL. A
    // trailing "|" gives the same form as none, and an empty filter gives one NUL.
    for (const auto& c : cases) EXPECT_EQ(toDialogFilter(c.filter), c.dialogForm) << c.filter;

    // Splitting at every NUL leaves an empty last piece after the final NUL, so two fields give
    // three pieces.
    EXPECT_EQ(splitFilter("Texto (*.txt)\0*.txt\0"s), (std::vector<std::string>{"Texto (*.txt)", "*.txt", ""}));
}

TEST(FilterRules, ExtensionOfTheSelectedFileType) {
    struct Case { std::string filter; int index; std::optional<std::string> extension; };
    const Case cases[] = {
        {"Texto (*.txt)|*.txt", 1, ".txt"},
        {"Todos (*.*)|*.*", 1, ""},                               // "*.*" first: all files
        {"Texto|*.txt|Todos|*.*", 1, ".txt"},
        {"Texto|*.txt|Todos|*.*", 2, ""},                         // "*.*" second
        {"Texto|*.txt|Otros|*.doc;*.*", 2, ""},                   // a later pattern holding "*.*"
        {"Texto|*.txt|Word|*.doc", 2, ".doc"},
        {"A|*.a|B|*.b|C|*.c", 3, ".c"},                           // three types
        {"A|*.a|B|*.b|C|*.c|D|*.d|", 4, ".d"},
        {"Texto (*.txt)", 1, std::nullopt},                       // a missing pattern
        {"A|*.a|B", 2, std::nullopt},
        {"Texto|*.txt", 2, std::nullopt},                         // no such type
        {"Texto|*.txt", 0, std::nullopt},
    };
    // Type numbers count from 1. Index 0, an index past the last type, or a type with no pattern
    // gives nullopt. A pattern that holds "*.*" anywhere gives an empty extension rather than its
    // first one.
    for (const auto& c : cases)
        EXPECT_EQ(GetFilterExtension(toDialogFilter(c.filter), c.index), c.extension) << c.filter << " #" << c.index;
}

TEST(FilterRules, FileTypesAsTheDialogListsThem) {
    struct Case { std::string filter; std::vector<std::string> names; };
    const Case cases[] = {
        {"Texto (*.txt)|*.txt", {"Texto (*.txt)"}},
        {"Texto|*.txt|Todos|*.*", {"Texto (*.txt)", "Todos (*.*)"}},
        {"Imágenes|*.png;*.jpg", {"Imágenes (*.png *.jpg)"}},
        {"Texto|*.txt|Sin patrón", {"Texto (*.txt)"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        // A name with no pattern is dropped, and patterns joined by ";" are shown with blanks:
        // "*.png;*.jpg" becomes "(*.png *.jpg)".
        for (const FileType& type : fileTypes(toDialogFilter(c.filter))) names.push_back(nameFilter(type));
        EXPECT_EQ(names, c.names) << c.filter;
    }
}

TEST(FilterRules, ChosenPathIsCutAtANulAndKeepsItsBlanks) {
    struct Case { std::string path, clean; };
    const Case cases[] = {
        {"/home/ana/notas.txt", "/home/ana/notas.txt"},
        {"/home/ana/a.txt ", "/home/ana/a.txt "},  // a name that ends in a blank is another file
        {"/home/ana/ mis notas  ", "/home/ana/ mis notas  "},
        {"/home/ana/notas.txt\0.txt"s, "/home/ana/notas.txt"},  // what follows a NUL is a leftover
    };
    // Only a NUL ends the path; trailing or inner blanks stay, since they name a different file.
    for (const auto& c : cases) EXPECT_EQ(cleanDialogPath(c.path), c.clean) << c.path;
}

TEST(FilterRules, ExtensionIsAppendedUnlessTheNameEndsInItInAnyCase) {
    struct Case { std::string path, extension, result; };
    const Case cases[] = {
        {"/d/notas", ".txt", "/d/notas.txt"},
        {"/d/notas.txt", ".txt", "/d/notas.txt"},
        {"/d/notas.TXT", ".txt", "/d/notas.TXT"},
        {"/d/notas.tXt", ".txt", "/d/notas.tXt"},
        {"/d/notas.doc", ".txt", "/d/notas.doc.txt"},
        {"/d/notastxt", ".txt", "/d/notastxt.txt"},
        {"/d/informe.HTML", ".html", "/d/informe.HTML"},  // longer extensions compare whole
        {"/d/notas", "", "/d/notas"},
    };
    // The ending is compared whole and in any case. "notastxt" lacks the dot, so it still gets
    // ".txt", and an empty extension leaves the path as it is.
    for (const auto& c : cases) EXPECT_EQ(withExtension(c.path, c.extension), c.result) << c.path;
}
