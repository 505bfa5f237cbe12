// Linked into each program: an exception that nothing catches ends the program at once. The C++
// library's own handler would first print the exception's type on the console that a window
// program does not have, and its name demangler is 46 KB of the 32-bit file.
#include <cstdlib>

#ifdef __GLIBCXX__
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
} // namespace __gnu_cxx
#endif
