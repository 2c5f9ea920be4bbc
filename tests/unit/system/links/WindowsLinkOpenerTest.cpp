// Links on Windows go to the shell's "open" verb: a stand-in for the shell records what it is
// given, where the real one would start a browser or a mail program.

#include <gtest/gtest.h>

#include <QUrl>
#include <string>
#include <windows.h>
#include <shellapi.h>

#include "system/links/WindowsLinkOpener.h"

namespace {

struct ShellCall {
    HWND owner = nullptr;
    std::wstring verb, file;
    bool parameters = false, folder = false;
    INT show = 0;
};
ShellCall lastCall;
INT_PTR shellAnswer = 42;

HINSTANCE WINAPI recordingShell(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, INT show) {
    lastCall = {owner, verb ? verb : L"", file ? file : L"", parameters != nullptr, folder != nullptr, show};
    return reinterpret_cast<HINSTANCE>(shellAnswer);
}

TEST(WindowsLinkOpener, WebAndMailLinksGoToTheShellsOpenVerbFullyEncoded) {
    struct Case { const char* link; const wchar_t* given; };
    const Case cases[] = {
        {"https://example.org/velnora/", L"https://example.org/velnora/"},
        {"mailto:autor@example.org?subject=Velnora 1.0&body=¡Hola, señor!",
         L"mailto:autor@example.org?subject=Velnora%201.0&body=%C2%A1Hola,%20se%C3%B1or!"},
    };
    links::ShellLinkOpener opener(recordingShell);
    shellAnswer = 42;
    for (const auto& c : cases) {
        lastCall = {};
        EXPECT_TRUE(opener.open(QUrl(QString::fromUtf8(c.link))));
        EXPECT_EQ(lastCall.file, c.given) << c.link;
        EXPECT_EQ(lastCall.verb, L"open");
        EXPECT_EQ(lastCall.owner, nullptr);
        EXPECT_FALSE(lastCall.parameters || lastCall.folder);
        EXPECT_EQ(lastCall.show, SW_SHOWNORMAL);
    }
}

// The shell's answers up to 32 are its errors: no program for the link, none found, out of memory.
TEST(WindowsLinkOpener, TheShellsErrorCodesMeanTheLinkWasNotOpened) {
    links::ShellLinkOpener opener(recordingShell);
    for (const INT_PTR answer : {INT_PTR(0), INT_PTR(SE_ERR_NOASSOC), INT_PTR(32)}) {
        shellAnswer = answer;
        EXPECT_FALSE(opener.open(QUrl(QStringLiteral("https://example.org/")))) << answer;
    }
    shellAnswer = 33;
    EXPECT_TRUE(opener.open(QUrl(QStringLiteral("https://example.org/"))));
}

}  // namespace
