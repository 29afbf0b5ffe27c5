// libFuzzer target for the options file reader: any bytes as Options.INI.
//
// Checks, beyond "no crash": the read from memory and the read from a device that hands
// out a few bytes at a time agree, value for value and error for error; a failed read
// fails with one of its three numbers; and whatever a read gives comes back unchanged
// (flags as 0 or 1) through the full write and, but for the colour (always white there),
// the default write.
#include "options/options_file.h"
#include "platform/runtime_error.h"
#include "trickle_device.h"

#include <QIODevice>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct Outcome {
    std::optional<OptionValues> values;
    int error = 0;
    bool operator==(const Outcome&) const = default;
};

template <typename Read>
Outcome outcome(Read read) {
    try {
        return {read(), 0};
    } catch (const RuntimeError& e) {
        return {std::nullopt, e.number()};
    }
}

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Outcome fromMemory = outcome([&] { return readOptions(bytes); });
    TrickleDevice device(bytes.toByteArray(), static_cast<qint64>(size % 7) + 1);
    const Outcome fromDevice = outcome([&] { return readOptions(device); });
    check(fromMemory == fromDevice);

    if (!fromMemory.values) {
        check(fromMemory.error == kErrOverflow || fromMemory.error == kErrTypeMismatch ||
              fromMemory.error == kErrInputPastEnd);
        return 0;
    }
    const OptionValues& read = *fromMemory.values;
    OptionValues normal = read;
    for (int i = kOptGridFormat; i <= kOptHtmlComment; ++i) {
        normal[static_cast<std::size_t>(i)] = read[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    }
    const QByteArray full = fullWriteLine(read);
    check(full.endsWith("\r\n") && full.count('\n') == 1);
    check(readOptions(full) == normal);

    OptionValues defaults = normal;
    defaults[kOptRed] = defaults[kOptGreen] = defaults[kOptBlue] = kDefaultColour;
    check(readOptions(defaultWriteLine(read)) == defaults);
    return 0;
}
