// The one exception type: a number, a description and the place where it was raised.
#pragma once

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>

namespace keldrin {

// Automation's customary run-time error numbers. A failure of an outside program keeps the number
// that the program gave it, which may be a (negative) HRESULT.
namespace errors {
inline constexpr std::int32_t kInvalidArgument = 5;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kOutOfMemory = 7;
inline constexpr std::int32_t kOutOfRange = 9;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kInternal = 51;
inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kFileAccess = 75;
inline constexpr std::int32_t kPathNotFound = 76;
inline constexpr std::int32_t kObjectNotSet = 91;
inline constexpr std::int32_t kBadFileFormat = 321;
inline constexpr std::int32_t kCannotCreateObject = 429;
inline constexpr std::int32_t kUnknownMember = 438;
inline constexpr std::int32_t kUnknownArgument = 448;
inline constexpr std::int32_t kArgumentNotOptional = 449;
inline constexpr std::int32_t kWrongArgumentCount = 450;
inline constexpr std::int32_t kApplicationDefined = 1004;
}  // namespace errors

class Error : public std::runtime_error {
public:
    Error(std::int32_t number, const std::string& description,
          std::source_location where = std::source_location::current())
        : std::runtime_error(description), number_(number), where_(where) {}

    std::int32_t Number() const { return number_; }
    std::string Description() const { return what(); }
    const std::source_location& Where() const { return where_; }

private:
    std::int32_t number_;
    std::source_location where_;
};

// The exception in flight as an Error, whatever its type. Call it only inside a catch block.
Error CurrentError(std::source_location where = std::source_location::current());

}  // namespace keldrin
