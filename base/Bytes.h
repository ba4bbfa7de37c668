#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Base {

// Builds a binary record in the machine's (little-endian) order. Bytes travel in std::string throughout the project.
class ByteWriter {
public:
    template <class T>
    void Write(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }
    void WriteText(std::string_view text) {
        WriteCount(text.size());
        m_Bytes.append(text);
    }
    template <class T>
    void WriteArray(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        WriteText({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }

    const std::string& GetBytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

// Reads what a ByteWriter wrote. Every length is checked: input that ends early throws std::runtime_error.
// It only views the bytes, and so does the text it returns.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_Rest(bytes) {}

    template <class T>
    T Read() {
        static_assert(std::is_trivially_copyable_v<T>);
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }
    // The length of a list whose items take at least a byte each, and so can't exceed what is left.
    std::size_t ReadCount() { return Checked(Read<std::uint32_t>()); }
    std::string_view ReadText() { return Take(ReadCount()); }
    template <class T>
    std::vector<T> ReadArray() {
        const std::string_view bytes = ReadText();
        std::vector<T> values(bytes.size() / sizeof(T));
        if (!values.empty()) std::memcpy(static_cast<void*>(values.data()), bytes.data(), values.size() * sizeof(T));
        return values;
    }

    std::string_view GetRest() const { return m_Rest; }

private:
    std::size_t Checked(std::size_t size) const {
        if (size > m_Rest.size()) throw std::runtime_error("The data ends early");
        return size;
    }
    std::string_view Take(std::size_t size) {
        const std::string_view bytes = m_Rest.substr(0, Checked(size));
        m_Rest.remove_prefix(size);
        return bytes;
    }

    std::string_view m_Rest;
};

// A fast 64-bit digest for noticing change and damage; it resists no attacker.
std::uint64_t Checksum(std::string_view bytes);

}  // namespace Base
