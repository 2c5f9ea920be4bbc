#pragma once
// Windows' own About box, through a call that tests can stand in for.

#include <windows.h>

#include <functional>
#include <string>

#include "about/SystemAbout.h"

namespace about {

// ShellAboutW's arguments: the owner window, the application text, the other text and the icon.
using ShellAboutCall = std::function<void(HWND, const std::wstring&, const std::wstring&, HICON)>;

// Opens the box over the request's owner through `shellAbout` (ShellAboutW itself by default).
void showShellAbout(const SystemAboutRequest& request, const ShellAboutCall& shellAbout);

}  // namespace about
