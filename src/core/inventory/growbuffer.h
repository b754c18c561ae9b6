// A growable array of plain values in one block of memory, for the large arrays a scan
// fills row by row: it grows and shrinks through platform::resizeBlock, so where the system
// allows neither step copies what it holds, and a table's texts and references are not
// written twice as they would be by a doubling std::vector.
#pragma once

#include "core/platform/memory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tallyvane {

template <class T>
class GrowBuffer {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    GrowBuffer() = default;
    ~GrowBuffer() { release(); }
    GrowBuffer(GrowBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    GrowBuffer& operator=(GrowBuffer&& other) noexcept {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }
    GrowBuffer(const GrowBuffer&) = delete;
    GrowBuffer& operator=(const GrowBuffer&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }
    const T* data() const { return data_; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    operator std::span<const T>() const { return {data_, size_}; }

    void push_back(const T& value) {
        if (size_ == capacity_) {
            grow(size_ + 1);
        }
        data_[size_++] = value;
    }
    void append(std::span<const T> values) {
        if (values.empty()) {
            return;
        }
        if (capacity_ - size_ < values.size()) {
            // Values from this buffer itself move with it.
            const std::less<const T*> before;
            const bool own = data_ != nullptr && !before(values.data(), data_) &&
                             before(values.data(), data_ + size_);
            const std::size_t offset = own ? static_cast<std::size_t>(values.data() - data_) : 0;
            grow(size_ + values.size());
            if (own) {
                values = std::span<const T>(data_ + offset, values.size());
            }
        }
        std::memcpy(data_ + size_, values.data(), values.size() * sizeof(T));
        size_ += values.size();
    }
    void reserve(std::size_t count) {
        if (count > capacity_) {
            resizeTo(count);
        }
    }
    // Gives back the room beyond the values held.
    void shrinkToFit() {
        if (capacity_ != size_) {
            resizeTo(size_);
        }
    }
    // Empties the buffer and gives its memory back.
    void release() {
        platform::resizeBlock(data_, capacity_ * sizeof(T), 0);
        data_ = nullptr;
        size_ = 0;
        capacity_ = 0;
    }

private:
    void grow(std::size_t needed) {
        if (needed > maxCount()) {
            throw std::length_error("GrowBuffer");
        }
        resizeTo(std::max(
            {needed, capacity_ > maxCount() / 2 ? maxCount() : capacity_ * 2, std::size_t{64}}));
    }
    void resizeTo(std::size_t count) {
        data_ =
            static_cast<T*>(platform::resizeBlock(data_, capacity_ * sizeof(T), count * sizeof(T)));
        capacity_ = count;
    }
    static constexpr std::size_t maxCount() { return std::size_t(-1) / 2 / sizeof(T); }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The characters of a text arena as one view.
inline std::string_view textOf(const GrowBuffer<char>& arena) {
    return {arena.data(), arena.size()};
}

} // namespace tallyvane
