/*
 * Converts between UTF-16 bytes and wxString text: the shared base decodes, encodes and measures
 * characters, while the BE and LE classes only recognise their byte-order mark and read or write
 * one 16-bit unit in their byte order. Malformed input is carried through rather than dropped, and
 * the return value reports whether all of it was well formed.
 */
#include "framework/codes/orlCodeUtf16.h"

namespace {

bool IsHigh(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLow(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::uint32_t Join(std::uint32_t high, std::uint32_t low) {
    // Example: high 0xD83D and low 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

bool orlCodeUtf16Base::Decode(const std::uint8_t* data, std::size_t length, wxString& text) const {
    text.clear();
    if (data == nullptr) {
        return true;
    }
    std::size_t i = GetBomLength(data, length);
    if (length > orlText::kReserveAbove) {
        // At most one character per two bytes, rounded up for a trailing odd byte.
        text.reserve((length - i + 1) / 2);
    }
    bool valid = true;
    while (i + 2 <= length) {
        const std::uint16_t unit = ReadUnit(data + i);
        i += 2;
        // When the following unit is not a low surrogate it is left unread and becomes the next
        // loop unit.
        if (IsHigh(unit) && i + 2 <= length) {
            const std::uint16_t low = ReadUnit(data + i);
            if (IsLow(low)) {
                orlText::Append(text, Join(unit, low));
                i += 2;
                continue;
            }
        }
        if (unit == 0 || IsHigh(unit) || IsLow(unit)) {
            valid = false;
        }
        // Unpaired surrogates and zero units are kept as their own value; only the flag records
        // them.
        orlText::Append(text, unit);
    }
    if (i < length) {
        // A leftover odd byte becomes a character of that byte's value.
        orlText::Append(text, data[i]);
        valid = false;
    }
    return valid;
}

bool orlCodeUtf16Base::Encode(const wxString& text, orlByteBuffer& bytes) const {
    const std::vector<std::uint16_t> units = orlText::ToUtf16(text);
    bytes.Start(units.size() * 2 + 1);
    bool valid = true;
    for (const wxUniChar c : text) {
        // Characters beyond U+10FFFF only clear the flag; what ToUtf16 made of them is still
        // written below.
        if (static_cast<std::uint32_t>(c.GetValue()) > 0x10FFFF) {
            valid = false;
            break;
        }
    }
    const std::size_t n = units.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint16_t unit = units[k];
        if (IsHigh(unit) && k + 1 < n && IsLow(units[k + 1])) {
            WriteUnit(unit, bytes);
            WriteUnit(units[++k], bytes);
            continue;
        }
        if (unit == 0 || IsHigh(unit) || IsLow(unit)) {
            valid = false;
        }
        WriteUnit(unit, bytes);
    }
    return valid;
}

std::size_t orlCodeUtf16Base::GetMultiByteLength(const std::uint8_t* data,
                                                 std::size_t length) const {
    if (data == nullptr || length < 2) {
        return 0;
    }
    const std::uint16_t unit = ReadUnit(data);
    if (IsHigh(unit)) {
        return length >= 4 && IsLow(ReadUnit(data + 2)) ? 4 : 0;
    }
    // Units below 0x100 and lone low surrogates give 0: the little-endian bytes 41 00 (unit
    // 0x0041) are not multi-byte.
    return unit >= 0x100 && !IsLow(unit) ? 2 : 0;
}

std::size_t orlCodeUtf16Base::GetCharLength(const std::uint8_t* data, std::size_t length) const {
    if (data == nullptr || length == 0) {
        return 0;
    }
    const std::size_t n = GetMultiByteLength(data, length);
    if (n != 0) {
        return n;
    }
    return length == 1 ? 1 : 2;
}

std::size_t orlCodeUtf16BE::GetBomLength(const std::uint8_t* data, std::size_t length) const {
    return data != nullptr && length >= 2 && data[0] == 0xFE && data[1] == 0xFF ? 2 : 0;
}

std::uint16_t orlCodeUtf16BE::ReadUnit(const std::uint8_t* data) const {
    // Bytes 12 34 read as 0x1234 here and as 0x3412 in the little-endian class.
    return static_cast<std::uint16_t>((data[0] << 8) | data[1]);
}

void orlCodeUtf16BE::WriteUnit(std::uint16_t unit, orlByteBuffer& bytes) const {
    bytes.Append(static_cast<std::uint8_t>(unit >> 8));
    bytes.Append(static_cast<std::uint8_t>(unit & 0xFF));
}

std::size_t orlCodeUtf16LE::GetBomLength(const std::uint8_t* data, std::size_t length) const {
    return data != nullptr && length >= 2 && data[0] == 0xFF && data[1] == 0xFE ? 2 : 0;
}

std::uint16_t orlCodeUtf16LE::ReadUnit(const std::uint8_t* data) const {
    return static_cast<std::uint16_t>(data[0] | (data[1] << 8));
}

void orlCodeUtf16LE::WriteUnit(std::uint16_t unit, orlByteBuffer& bytes) const {
    bytes.Append(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.Append(static_cast<std::uint8_t>(unit >> 8));
}
