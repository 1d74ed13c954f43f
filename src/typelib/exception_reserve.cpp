// GCC's runtime sets 73 KB aside for exceptions each time the DLL is loaded and never gives them
// back, although a host may load and unload the add-in for every use.

// NOLINTBEGIN(bugprone-reserved-identifier): no header of the runtime declares it.
namespace __gnu_cxx {
void __freeres() noexcept;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

[[gnu::destructor]] void FreeExceptionReserve() {
    __gnu_cxx::__freeres();
}

}  // namespace
