/*
 * Keeps accounts, login tokens and links to players in one SQLite file and answers the login,
 * profile and picture requests. Login trades a password for a token, HandleMe turns the token back
 * into an account and builds a picture address from its id, and HandlePicture draws that picture
 * afresh on each request. The database methods each hold the one mutex for their whole run; it is
 * not recursive, so none of them may call another while holding it.
 */
#include "server/SocialAccounts.h"

#include <sqlite3.h>

#include <array>

#include <nlohmann/json.hpp>

#include "platform/json/BoundedJson.h"
#include "platform/time/Clock.h"
#include "server/PlayerStore.h"
#include "server/Sha256.h"
#include "server/Sqlite.h"

namespace Server {
namespace {

using Sqlite::Statement;

std::string Hash(const std::string& text) { return Sha256Hex(text); }

// The CRC-32 that PNG asks for, over the bytes from the given offset to the end. The table holds
// the effect of each byte value, so the loop takes a byte at a time instead of a bit.
uint32_t Crc32(const std::string& bytes, size_t from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    // The cast keeps bytes above 127 from being sign-extended.
    for (size_t i = from; i < bytes.size(); ++i) crc = table[(crc ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk is length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, hence the start taken after the length is written.
void PutChunk(std::string& png, const char* type, const std::string& data) {
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png += type;
    png += data;
    PutBigEndian(png, Crc32(png, start));
}

// zlib's form of the bytes in stored (uncompressed) blocks.
std::string Stored(const std::string& raw) {
    // The explicit length is that of the two-byte zlib header; the blocks and the checksum follow
    // it.
    std::string out{"\x78\x01", 2};
    size_t at = 0;
    // Runs at least once, so empty input still gets a final block, which the format needs.
    do {
        // A stored block gives its length in 16 bits, so longer input is split; 70,000 bytes
        // become blocks of 65,535 and 4,465.
        const size_t length = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        // The length is followed by its complement, both low byte first. For 12,352 (0x3040) the
        // four bytes are 40 30 BF CF.
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, which ends a zlib stream high byte first, unlike the
    // block lengths. The single byte 97 gives a = 98 and b = 98, so 0x00620062.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

SocialAccounts::SocialAccounts(const std::string& path) {
    db = Sqlite::Open(path, true, 5000);
    Sqlite::CreateSchema(db,
                         {"CREATE TABLE IF NOT EXISTS social_accounts (id TEXT PRIMARY KEY, first_name TEXT NOT NULL,"
                          " password_hash TEXT NOT NULL)",
                          "CREATE TABLE IF NOT EXISTS social_tokens (token_hash TEXT PRIMARY KEY,"
                          " account_id TEXT NOT NULL,"
                          " issued_at INTEGER NOT NULL)",
                          "CREATE TABLE IF NOT EXISTS social_links (social_id TEXT NOT NULL, player_id TEXT NOT NULL,"
                          " PRIMARY KEY (social_id, player_id))"},
                         "SQLite");
}

SocialAccounts::~SocialAccounts() { sqlite3_close(db); }

std::string SocialAccounts::CreateAccount(const std::string& id, const std::string& firstName) {
    // This return value is the one chance to learn the password, as the table gets only its hash.
    const std::string password = NewSecret().substr(0, 16);
    std::lock_guard lock(mutex);
    Statement upsert(db,
                     "INSERT INTO social_accounts (id, first_name, password_hash) VALUES (?, ?, ?)"
                     " ON CONFLICT(id) DO UPDATE SET first_name = excluded.first_name,"
                     " password_hash = excluded.password_hash");
    upsert.Bind(1, id).Bind(2, firstName).Bind(3, Hash(password)).Step();
    return password;
}

std::optional<std::string> SocialAccounts::Login(const std::string& id, const std::string& password) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT password_hash FROM social_accounts WHERE id = ?");
    query.Bind(1, id);
    // Step comes first, since there is a column to read only when a row was found. An unknown id
    // and a wrong password end alike.
    if (!query.Step() || query.Text(0) != Hash(password)) return std::nullopt;
    const std::string token = NewSecret();
    Statement insert(db, "INSERT INTO social_tokens (token_hash, account_id, issued_at) VALUES (?, ?, ?)");
    // Only the hash is stored, so AccountOfToken hashes what it is given and looks for that.
    insert.Bind(1, Hash(token)).Bind(2, id).Bind(3, Platform::Clock::UtcNowMillis()).Step();
    return token;
}

std::optional<std::string> SocialAccounts::AccountOfToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT account_id FROM social_tokens WHERE token_hash = ?");
    query.Bind(1, Hash(token));
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

std::optional<std::string> SocialAccounts::FirstNameOf(const std::string& id) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT first_name FROM social_accounts WHERE id = ?");
    query.Bind(1, id);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void SocialAccounts::Link(const std::string& socialId, const std::string& playerId) {
    std::lock_guard lock(mutex);
    // The pair is the primary key, so linking the same player again changes nothing.
    Statement insert(db, "INSERT OR IGNORE INTO social_links (social_id, player_id) VALUES (?, ?)");
    insert.Bind(1, socialId).Bind(2, playerId).Step();
}

std::vector<std::string> SocialAccounts::LinkedPlayers(const std::string& socialId) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT player_id FROM social_links WHERE social_id = ? ORDER BY player_id");
    query.Bind(1, socialId);
    std::vector<std::string> players;
    while (query.Step()) players.push_back(query.Text(0));
    return players;
}

Reply SocialAccounts::HandleLogin(const std::string& body) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(body);
    // The types are checked before get, which throws on a value that is not a string; such a body
    // is answered with 400 instead.
    if (json.is_discarded() || !json.is_object() || !json.contains("account") || !json["account"].is_string() ||
        !json.contains("password") || !json["password"].is_string())
        return Reply{400, R"({"error":"expected account and password"})"};
    const std::string account = json["account"].get<std::string>();
    const auto token = Login(account, json["password"].get<std::string>());
    if (!token) return Reply{401, R"({"error":"wrong account or password"})"};
    return Reply{200, nlohmann::json{{"id", account}, {"token", *token}}.dump()};
}

Reply SocialAccounts::HandleMe(const std::string& body, const std::string& pictureBaseUrl) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(body);
    if (json.is_discarded() || !json.is_object() || !json.contains("token") || !json["token"].is_string())
        return Reply{400, R"({"error":"expected token"})"};
    const auto account = AccountOfToken(json["token"].get<std::string>());
    if (!account) return Reply{401, R"({"error":"unknown token"})"};
    const std::string url = pictureBaseUrl + SocialPaths::picturePrefix + *account;
    return Reply{200, nlohmann::json{{"id", *account},
                                     {"first_name", FirstNameOf(*account).value_or("")},
                                     {"picture", {{"data", {{"url", url}}}}}}
                          .dump()};
}

bool SocialAccounts::ServesPicture(const std::string& path) {
    // Strictly longer than the prefix, so the id that HandlePicture cuts off is never empty.
    return path.size() > std::string_view(SocialPaths::picturePrefix).size() && path.starts_with(SocialPaths::picturePrefix);
}

Reply SocialAccounts::HandlePicture(const std::string& path) {
    if (!ServesPicture(path)) return Reply{404, R"({"error":"not found"})"};
    const std::string id = path.substr(std::string_view(SocialPaths::picturePrefix).size());
    // PictureOf would draw any id, so the account has to be looked up to answer 404 for an unknown
    // one.
    if (!FirstNameOf(id)) return Reply{404, R"({"error":"no such account"})"};
    return Reply{200, PictureOf(id), "image/png"};
}

void SocialAccounts::RegisterWith(GameServer& game, std::string pictureBaseUrl) {
    game.AddRoute(SocialPaths::login, [this](const std::string& body) { return HandleLogin(body); });
    // The route owns its copy of the base address, but both routes point to this object, which
    // must outlive them.
    game.AddRoute(SocialPaths::me, [this, base = std::move(pictureBaseUrl)](const std::string& body) {
        return HandleMe(body, base);
    });
}

std::string SocialAccounts::PictureOf(const std::string& id) {
    constexpr uint32_t size = 64;
    const std::string hash = Sha256Hex(id);
    const auto channel = [&hash](int at) {
        // Two hex digits make 0 to 255, folded into 96 to 223, so no channel is very dark or fully
        // bright: "ff" gives 96 + 127 = 223, and "80" gives 96.
        return static_cast<char>(96 + std::stoi(hash.substr(at, 2), nullptr, 16) % 128);
    };
    const char rgb[3] = {channel(0), channel(2), channel(4)};
    std::string raw;
    // Each row is a filter byte and 64 pixels of three bytes, so 64 × 193 = 12,352 bytes, which
    // fit in one stored block.
    raw.reserve(size * (1 + size * 3));
    for (uint32_t y = 0; y < size; ++y) {
        raw += '\0';  // no filter
        for (uint32_t x = 0; x < size; ++x) raw.append(rgb, 3);
    }
    std::string png{"\x89PNG\r\n\x1a\n", 8};
    std::string header;
    PutBigEndian(header, size);
    PutBigEndian(header, size);
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // With the two sizes the header comes to its 13 bytes.
    header += std::string{"\x08\x02\x00\x00\x00", 5};  // 8-bit RGB
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(raw));
    PutChunk(png, "IEND", "");
    return png;
}

}  // namespace Server
