#pragma once

#include <string>
#include <string_view>

#include "base/JsonRecord.h"
#include "shared/api/BackendErrorCode.h"

/// Makes a struct a JSON record of the wire protocol, whose keys are its field names with a small first letter.
#define HALVEX_WIRE_FIELDS(...)                                                   \
    void Describe(::Halvex::JsonFields& fields) {                                 \
        static const std::string keys = ::Halvex::Api::WireKeysFor(#__VA_ARGS__); \
        fields.Named(keys __VA_OPT__(, ) __VA_ARGS__);                            \
    }

/// Makes a wire record the body of `POST /api/<Name>`, and says which record answers it.
#define HALVEX_OPERATION(Name, AnswerRecord)             \
    static constexpr std::string_view Operation = #Name; \
    using Answer = AnswerRecord;

/// The same for the few operations that take no `Authorization: Bearer TICKET`.
#define HALVEX_OPEN_OPERATION(Name, AnswerRecord) \
    HALVEX_OPERATION(Name, AnswerRecord)          \
    static constexpr bool Open = true;

namespace Halvex::Api {

inline constexpr std::string_view OperationPath = "/api/";
inline constexpr size_t MaxRequestBytes = 64 * 1024;

template <class Request>
constexpr bool NeedsTicket = !requires { Request::Open; };

std::string WireKeysFor(std::string_view commaSeparatedFields);

/// The answer of an operation that has nothing to tell.
struct Done {
    HALVEX_WIRE_FIELDS()
};

/// The body of every answer whose status is not 200.
struct Refusal {
    BackendErrorCode ErrorCode = BackendErrorCode::Unknown;
    std::string ErrorMessage;
    HALVEX_WIRE_FIELDS(ErrorCode, ErrorMessage)
};

}  // namespace Halvex::Api
