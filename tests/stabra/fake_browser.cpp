// Stands in for the web browser that the About dialog's link lines start (built as
// bin/fake-browser/iexplore.exe, where the test copies stabra.exe): appends its command line and
// the show state it was given to the file named by STABRA_BROWSER_LOG, one line each: "<command
// line>|<show state or -1>".
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"STABRA_BROWSER_LOG", path, MAX_PATH)) return 1;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
    const std::wstring line =
        std::wstring(GetCommandLineW()) + L"|" + std::to_wstring(show) + L"\n";
    HANDLE log = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(log, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written,
              nullptr);
    CloseHandle(log);
    return 0;
}
