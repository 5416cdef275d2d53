#pragma once
// Reading an answer of the backend: standard Base64 of the encrypted JSON of its record. Used by
// the backend client's .cpp files only.
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "backend/records/device_info.h"
#include "backend/records/wire_json.h"
#include "engine/platform/log.h"

/// The answer's record; throws, naming the path and the reason but nothing of the answer, when
/// the text does not decrypt under the key or is not a JSON object. With `log`, the decrypted
/// JSON goes to the log.
template <class Answer>
Answer DecodeAnswer(std::string_view answer, std::string_view aesKey, std::string_view path, bool log) {
    std::string error;
    std::optional<std::string> json = DeviceInfo::AesDecrypt(answer, aesKey, &error);
    if (!json) throw std::runtime_error(fmt::format("the answer of {} cannot be read: {}", path, error));
    Answer record;
    const wire::ReadResult read = wire::Read(*json, record);
    if (!read)
        throw std::runtime_error(fmt::format("the answer of {} is not a record: {}", path, read.error));
    if (log) engine::Log::Info("{} answered {}", path, *json);
    return record;
}
