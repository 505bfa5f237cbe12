// A piece of code handed down a call and run before that call returns: it refers to the caller's
// lambda instead of copying it, and costs one small function per lambda (std::function adds a
// manager and its unwind tables for each, which made the 32-bit program larger).
#pragma once

#include <type_traits>

namespace pendrel::win {

class Callback {
  public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback>>>
    Callback(const F& f) // NOLINT(google-explicit-constructor): stands for the lambda it refers to
        : object_(&f), run_([](const void* object) { (*static_cast<const F*>(object))(); }) {}

    void operator()() const { run_(object_); }

  private:
    const void* object_;
    void (*run_)(const void*);
};

} // namespace pendrel::win
