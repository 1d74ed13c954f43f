#include "platform/error.h"

#include <new>

namespace keldrin {

Error CurrentError(std::source_location where) {
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return {errors::kOutOfMemory, "Out of memory", where};
    } catch (const std::exception& error) {
        return {errors::kInternal, error.what(), where};
    } catch (...) {
        return {errors::kInternal, "Internal error", where};
    }
}

}  // namespace keldrin
