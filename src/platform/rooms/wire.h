#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// A writer and a reader with the same operations, so that one list of a message's fields serves both directions.
/// Numbers are little-endian; a text or a list starts with its length in 16 bits.
namespace sidestreet::platform::wire {

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    template <std::unsigned_integral T>
    void Number(T value) {
        for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    void Number(float value) { Number(std::bit_cast<std::uint32_t>(value)); }

    template <class T>
    void Choice(T value, T /*last*/) {
        Number(static_cast<std::uint8_t>(value));
    }

    void Text(const std::string& text, size_t /*limit*/) {
        Number(static_cast<std::uint16_t>(text.size()));
        out_.insert(out_.end(), text.begin(), text.end());
    }

    template <class Container, class Each>
    void List(const Container& items, size_t /*limit*/, Each each) {
        Number(static_cast<std::uint16_t>(items.size()));
        for (const auto& item : items) each(item);
    }

    bool Require(bool /*condition*/) { return true; }

private:
    std::vector<std::uint8_t>& out_;
};

/// After the first fault it reads zeros, so that a caller checks once, at the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    template <std::unsigned_integral T>
    void Number(T& value) {
        value = 0;
        const auto bytes = Take(sizeof(T));
        for (size_t i = 0; i < bytes.size(); ++i) value |= static_cast<T>(T{bytes[i]} << (8 * i));
    }

    void Number(float& value) {
        std::uint32_t bits;
        Number(bits);
        value = std::bit_cast<float>(bits);
        Require(std::isfinite(value));
    }

    template <class T>
    void Choice(T& value, T last) {
        std::uint8_t code;
        Number(code);
        if (Require(code <= static_cast<std::uint8_t>(last))) value = static_cast<T>(code);
    }

    void Text(std::string& text, size_t limit) {
        const auto bytes = Take(Length(limit));
        text.assign(bytes.begin(), bytes.end());
    }

    template <class Container, class Each>
    void List(Container& items, size_t limit, Each each) {
        for (size_t left = Length(limit); left > 0 && sound_; --left) {
            auto item = Blank(items);
            each(item);
            items.insert(items.end(), std::move(item));
        }
    }

    bool Require(bool condition) { return sound_ = sound_ && condition; }

    /// Nothing was wrong and nothing is left over.
    bool Complete() const { return sound_ && rest_.empty(); }

private:
    template <class Container>
    static auto Blank(const Container&) {
        if constexpr (requires { typename Container::mapped_type; }) {
            return std::pair<typename Container::key_type, typename Container::mapped_type>{};
        } else {
            return typename Container::value_type{};
        }
    }

    size_t Length(size_t limit) {
        std::uint16_t length;
        Number(length);
        return Require(length <= limit) ? length : 0;
    }

    std::span<const std::uint8_t> Take(size_t count) {
        if (!Require(count <= rest_.size())) return {};
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    std::span<const std::uint8_t> rest_;
    bool sound_ = true;
};

} // namespace sidestreet::platform::wire
