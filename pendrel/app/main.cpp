// pendrel's entry: the information switch, then the main window and the whole network, built
// once from the tables of every share, and the message loop until the program ends.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "shares.h"
#include "startup.h"

namespace {

// The first command-line argument as the system splits the line, quotes removed. The splitter
// is shell32's, which takes a while to load: it is loaded only when something follows the
// program's own name (quoted up to the next quote, otherwise up to the first blank).
std::wstring firstArgument() {
    const wchar_t* rest = GetCommandLineW();
    if (*rest == L'"') {
        do
            ++rest;
        while (*rest && *rest != L'"');
        if (*rest) ++rest;
    } else {
        while (*rest && *rest != L' ' && *rest != L'\t')
            ++rest;
    }
    while (*rest == L' ' || *rest == L'\t')
        ++rest;
    if (!*rest) return L"";
    const auto split = reinterpret_cast<decltype(&CommandLineToArgvW)>(reinterpret_cast<void*>(
        GetProcAddress(LoadLibraryW(L"shell32.dll"), "CommandLineToArgvW")));
    int count = 0;
    LPWSTR* args = split ? split(GetCommandLineW(), &count) : nullptr;
    std::wstring first = args && count > 1 ? args[1] : L"";
    LocalFree(args);
    return first;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (firstArgument() == L"/i") {
        MessageBoxW(nullptr, L"This program made by Zvenko.", L"Zvenko Info", MB_OK);
        return 0;
    }
    return pendrel::runNetwork(pendrel::allShares(), pendrel::creationOrder());
}
