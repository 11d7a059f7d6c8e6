#pragma once
// A read-only, seekable stream buffer over bytes that live elsewhere (embedded resources,
// a file read into memory), so that they can be read as a stream without a copy.

#include <cstdint>
#include <span>
#include <streambuf>

namespace kokit::fw {

class TSpanStreamBuf final : public std::streambuf {
public:
    explicit TSpanStreamBuf(std::span<const std::uint8_t> bytes) {
        // std::streambuf wants mutable pointers; nothing here ever writes through them.
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override {
        if (!(which & std::ios_base::in)) return pos_type(off_type(-1));
        const off_type base = dir == std::ios_base::beg   ? 0
                              : dir == std::ios_base::cur ? gptr() - eback()
                                                          : egptr() - eback();
        const off_type target = base + offset;
        if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

} // namespace kokit::fw
