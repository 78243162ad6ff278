// Put before the C library with LD_PRELOAD, this makes pthread_create fail as it does on a system
// that has no more threads to give (EAGAIN), once ZORET_TEST_THREADS_THAT_START threads have
// started (none when it is not set). The tests run the program with it to see that --simulate
// plays on the threads it has.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

bool mayStartAnother() {
  // The count of threads asked for so far, kept for the life of the process, as the library's
  // only purpose.
  static std::atomic<int> asked{0};
  const char* allowed = std::getenv("ZORET_TEST_THREADS_THAT_START");
  return asked.fetch_add(1) < (allowed != nullptr ? std::atoi(allowed) : 0);
}

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) {
  if (!mayStartAnother()) {
    return EAGAIN;
  }
  static const auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  return real(thread, attributes, start, argument);
}
