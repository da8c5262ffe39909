/*
 * Converts between UTF-32 bytes and wxString text: the shared base decodes, encodes and measures
 * characters, while the BE and LE classes recognise their byte-order mark and read or write a full
 * or partial 32-bit unit in their byte order. Values that are not valid characters, and a trailing
 * fragment of one to three bytes, are kept as raw 16-bit pieces and make Decode return false.
 */
#include "framework/codes/orlCodeUtf32.h"

namespace {

// A value that is not a valid character, as one or two 16-bit characters.
void AppendRaw(wxString& text, std::uint32_t value) {
    // Example: 0x00110000 appends 0x0011 then 0x0000; a value up to 0xFFFF gives one piece.
    if (value > 0xFFFF) {
        orlText::Append(text, value >> 16);
    }
    orlText::Append(text, value & 0xFFFF);
}

}  // namespace

bool orlCodeUtf32Base::Decode(const std::uint8_t* data, std::size_t length, wxString& text) const {
    text.clear();
    if (data == nullptr) {
        return true;
    }
    std::size_t i = GetBomLength(data, length);
    if (length > orlText::kReserveAbove) {
        // One character per four bytes at most, plus one for a trailing fragment.
        text.reserve((length - i) / 4 + 1);
    }
    bool valid = true;
    while (i + 4 <= length) {
        const std::uint32_t unit = ReadUnit(data + i);
        i += 4;
        if (orlText::IsValidCharacter(unit)) {
            orlText::Append(text, unit);
        } else {
            AppendRaw(text, unit);
            valid = false;
        }
    }
    if (i < length) {
        // One to three leftover bytes are joined into one value by ReadPartialUnit in the class's
        // byte order.
        AppendRaw(text, ReadPartialUnit(data + i, length - i));
        valid = false;
    }
    return valid;
}

bool orlCodeUtf32Base::Encode(const wxString& text, orlByteBuffer& bytes) const {
    // The callback writes each value EncodeCodePoints hands it as one 4-byte unit in this class's
    // byte order.
    return orlText::EncodeCodePoints(text, bytes, 4,
                                     [&](std::uint32_t value) { WriteUnit(value, bytes); });
}

std::size_t orlCodeUtf32Base::GetMultiByteLength(const std::uint8_t* data,
                                                 std::size_t length) const {
    if (data == nullptr || length < 4) {
        return 0;
    }
    const std::uint32_t unit = ReadUnit(data);
    // Only a valid character of 0x100 or more counts as multi-byte; anything else gives 0.
    return unit >= 0x100 && orlText::IsValidCharacter(unit) ? 4 : 0;
}

std::size_t orlCodeUtf32Base::GetCharLength(const std::uint8_t* data, std::size_t length) const {
    // Every unit is four bytes; a fragment shorter than that gives 0, not its own length.
    return data == nullptr || length < 4 ? 0 : 4;
}

std::size_t orlCodeUtf32BE::GetBomLength(const std::uint8_t* data, std::size_t length) const {
    return data != nullptr && length >= 4 && data[0] == 0x00 && data[1] == 0x00 &&
                   data[2] == 0xFE && data[3] == 0xFF
               ? 4
               : 0;
}

std::uint32_t orlCodeUtf32BE::ReadPartialUnit(const std::uint8_t* data, std::size_t count) const {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // Earlier bytes are more significant: 01 02 gives 0x0102.
        value = (value << 8) | data[k];
    }
    return value;
}

std::uint32_t orlCodeUtf32BE::ReadUnit(const std::uint8_t* data) const {
    return (std::uint32_t{data[0]} << 24) | (std::uint32_t{data[1]} << 16) |
           (std::uint32_t{data[2]} << 8) | data[3];
}

void orlCodeUtf32BE::WriteUnit(std::uint32_t unit, orlByteBuffer& bytes) const {
    bytes.Append(static_cast<std::uint8_t>(unit >> 24));
    bytes.Append(static_cast<std::uint8_t>((unit >> 16) & 0xFF));
    bytes.Append(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
    bytes.Append(static_cast<std::uint8_t>(unit & 0xFF));
}

std::size_t orlCodeUtf32LE::GetBomLength(const std::uint8_t* data, std::size_t length) const {
    return data != nullptr && length >= 4 && data[0] == 0xFF && data[1] == 0xFE &&
                   data[2] == 0x00 && data[3] == 0x00
               ? 4
               : 0;
}

std::uint32_t orlCodeUtf32LE::ReadPartialUnit(const std::uint8_t* data, std::size_t count) const {
    std::uint32_t value = 0;
    for (std::size_t k = count; k > 0; --k) {
        // Reading from the last byte back makes it the most significant: 01 02 gives 0x0201.
        value = (value << 8) | data[k - 1];
    }
    return value;
}

std::uint32_t orlCodeUtf32LE::ReadUnit(const std::uint8_t* data) const {
    return (std::uint32_t{data[3]} << 24) | (std::uint32_t{data[2]} << 16) |
           (std::uint32_t{data[1]} << 8) | data[0];
}

void orlCodeUtf32LE::WriteUnit(std::uint32_t unit, orlByteBuffer& bytes) const {
    bytes.Append(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.Append(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
    bytes.Append(static_cast<std::uint8_t>((unit >> 16) & 0xFF));
    bytes.Append(static_cast<std::uint8_t>(unit >> 24));
}
