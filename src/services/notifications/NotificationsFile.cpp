/*
 * Turns a list of notifications into bytes and back; Write and Read go through the same fields in
 * the same order, so a change to one needs the same change in the other. Writer appends numbers
 * and texts, while Reader takes them off at a moving position and throws DamagedNotificationsFile
 * at the first value it can't accept, so a caller gets the whole list or nothing. Delivery times
 * are Unix milliseconds in memory and local-time ticks in the bytes, and the caller's offset
 * function supplies the difference.
 */
#include "services/notifications/NotificationsFile.h"

namespace Core::AppModule::Notifications {
namespace {

// 100-ns ticks from 0001-01-01 to 1970-01-01, and to the last instant of 9999.
constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t maxTicks = 3'155'378'975'999'999'999;
constexpr int64_t ticksPerMilli = 10'000;

class Writer {
public:
    std::vector<uint8_t> bytes;
    void Byte(uint8_t value) { bytes.push_back(value); }
    void Int32(int32_t value) { Little(uint64_t(uint32_t(value)), 4); }
    void Int64(int64_t value) { Little(uint64_t(value), 8); }
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes 0xAC 0x02. The do-while makes an empty text write its one zero byte,
    // which Reader::Text expects.
    void Text(const std::string& text) {
        uint64_t length = text.size();
        do {
            uint8_t part = length & 0x7f;
            length >>= 7;
            if (length) part |= 0x80;
            Byte(part);
        } while (length);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

private:
    void Little(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) Byte(uint8_t(value >> (8 * i)));
    }
};

class Reader {
public:
    // Keeps a reference, not a copy, so the vector must outlive the reader.
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes(bytes) {}
    uint8_t Byte() {
        Need(1);
        return bytes[at++];
    }
    bool Flag() {
        const uint8_t value = Byte();
        if (value > 1) throw DamagedNotificationsFile("a flag is neither 0 nor 1");
        return value == 1;
    }
    int32_t Int32() { return int32_t(uint32_t(Little(4))); }
    int64_t Int64() { return int64_t(Little(8)); }
    std::string Text() {
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five length bytes at most (shifts 0 to 28), so a run of bytes with the top bit set
            // can't push the shift past the width of the 64-bit length.
            if (shift > 28) throw DamagedNotificationsFile("a text length is too long");
            const uint8_t part = Byte();
            length |= uint64_t(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        if (length > NotificationsFile::maxTextBytes) throw DamagedNotificationsFile("a text is too long");
        Need(size_t(length));
        std::string text(bytes.begin() + long(at), bytes.begin() + long(at + length));
        at += size_t(length);
        return text;
    }
    bool AtEnd() const { return at == bytes.size(); }

private:
    void Need(size_t count) const {
        // The position never passes the end, so the subtraction can't wrap; adding count to the
        // position instead could.
        if (bytes.size() - at < count) throw DamagedNotificationsFile("the file is cut short");
    }
    uint64_t Little(int size) {
        Need(size_t(size));
        uint64_t value = 0;
        for (int i = 0; i < size; ++i) value |= uint64_t(bytes[at++]) << (8 * i);
        return value;
    }
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

}  // namespace

std::vector<uint8_t> NotificationsFile::Write(const std::vector<GameNotification>& notifications,
                                              const LocalOffset& offset) {
    Writer out;
    out.Byte(version);
    out.Int32(int32_t(notifications.size()));
    for (const GameNotification& n : notifications) {
        out.Byte(n.Id ? 1 : 0);
        if (n.Id) out.Int32(*n.Id);
        out.Text(n.Title);
        out.Text(n.Body);
        out.Text(n.Subtitle);
        out.Text(n.Group);
        out.Text(n.Data);
        out.Byte(n.BadgeNumber ? 1 : 0);
        if (n.BadgeNumber) out.Int32(*n.BadgeNumber);
        const int64_t utc = n.DeliveryTime.value_or(0);
        const int64_t local = utc + int64_t(offset(utc)) * 60'000;
        // With an offset of 180 minutes, Unix time 0 becomes 10'800'000 local ms, which is
        // 108'000'000'000 ticks after the epoch's own.
        out.Int64(local * ticksPerMilli + unixEpochTicks);
    }
    // The bytes are a member of a local, which a plain return would copy.
    return std::move(out.bytes);
}

std::vector<GameNotification> NotificationsFile::Read(const std::vector<uint8_t>& bytes, const LocalOffset& offset) {
    Reader in(bytes);
    const uint8_t fileVersion = in.Byte();
    if (fileVersion > version) throw DamagedNotificationsFile("unknown version " + std::to_string(fileVersion));
    const int32_t count = in.Int32();
    // Checked before the loop, so a damaged count can't drive it.
    if (count < 0 || count > maxCount) throw DamagedNotificationsFile("bad count " + std::to_string(count));
    std::vector<GameNotification> notifications;
    for (int32_t i = 0; i < count; ++i) {
        GameNotification n;
        if (in.Flag()) n.Id = in.Int32();
        n.Title = in.Text();
        n.Body = in.Text();
        n.Subtitle = in.Text();
        n.Group = in.Text();
        // Version 0 has no data field; reading one there would take the badge flag for a text
        // length.
        if (fileVersion > 0) n.Data = in.Text();
        if (in.Flag()) n.BadgeNumber = in.Int32();
        const int64_t ticks = in.Int64();
        // Outside the calendar's years 1 to 9999 the time is no date, and counting from it would overflow.
        if (ticks < 0 || ticks > maxTicks) throw DamagedNotificationsFile("a delivery time is out of range");
        const int64_t local = (ticks - unixEpochTicks) / ticksPerMilli;
        n.DeliveryTime = local - int64_t(offset(local)) * 60'000;
        notifications.push_back(std::move(n));
    }
    if (!in.AtEnd()) throw DamagedNotificationsFile("bytes after the last notification");
    return notifications;
}

}  // namespace Core::AppModule::Notifications
