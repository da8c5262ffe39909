/*
 * Converts between text and ASCII bytes. Decoding copies each byte as a character and marks the
 * result invalid for a NUL byte or any byte from 0x80 up. Encoding maps each UTF-16 unit by the
 * ASCII rule and writes units that do not map as raw values. Every character takes one byte, so no
 * multibyte sequence exists.
 */
#include "framework/codes/orlCodeAscii.h"

bool orlCodeAscii::Decode(const std::uint8_t* data, std::size_t length, wxString& text) const {
    text.clear();
    // A null pointer decodes to an empty text and counts as valid, whatever the length.
    if (data == nullptr) {
        return true;
    }
    if (length > orlText::kReserveAbove) {
        text.reserve(length);
    }
    bool valid = true;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == 0 || byte >= 0x80) {
            valid = false;
        }
        orlText::Append(text, byte);
    }
    return valid;
}

bool orlCodeAscii::Encode(const wxString& text, orlByteBuffer& bytes) const {
    const std::vector<std::uint16_t> units = orlText::ToUtf16(text);
    bytes.Start(units.size() + 1);
    bool valid = true;
    for (const std::uint16_t unit : units) {
        if (const std::uint8_t ascii = orlText::AsciiByte(unit)) {
            bytes.Append(ascii);
        } else {
            valid = false;
            bytes.AppendRaw(unit);
        }
    }
    return valid;
}

std::size_t orlCodeAscii::GetMultiByteLength(const std::uint8_t* /*data*/,
                                             std::size_t /*length*/) const {
    return 0;
}

std::size_t orlCodeAscii::GetCharLength(const std::uint8_t* data, std::size_t length) const {
    // A non-empty input always starts with a one-byte character.
    return data == nullptr || length == 0 ? 0 : 1;
}
