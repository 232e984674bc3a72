/*
 * Turns a recovery copy into bytes and back. Encoding writes a fixed heading line, then named
 * fields, each framed by its byte length so that a value may hold any bytes. Decoding checks the
 * heading, splits the fields, requires the time and the flowchart, and reads the path, title and
 * file stamp when they are present. The stamp travels as five numbers separated by spaces.
 */
#include "core/RecoveryCopyFormat.h"

#include <charconv>
#include <map>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view Heading = "Trelindo: kopia do odzyskania 1\n";

void AddField(std::string& out, std::string_view name, std::string_view value) {
    // For example, name "plik" with the value "a/b" gives "plik 3\na/b\n".
    out.append(name).append(" ").append(std::to_string(value.size())).append("\n");
    out.append(value).append("\n");
}

std::string StampText(const FileStamp& stamp) {
    std::ostringstream text;
    text << stamp.Size << ' ' << stamp.Modified << ' ' << stamp.Identity.Device << ' '
         << stamp.Identity.Number << ' ' << stamp.Hash;
    return text.str();
}

std::optional<FileStamp> StampFromText(const std::string& text) {
    std::istringstream in(text);
    FileStamp stamp;
    in >> stamp.Size >> stamp.Modified >> stamp.Identity.Device >> stamp.Identity.Number >>
        stamp.Hash;
    // All five numbers must have been read, with nothing after them but whitespace; any trailing
    // text rejects the stamp.
    return in && (in >> std::ws).eof() ? std::optional(stamp) : std::nullopt;
}

template <typename Number> std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" or an empty text gives none, and so does a value
    // too large for Number.
    return error == std::errc() && end == text.data() + text.size() && !text.empty()
               ? std::optional(value)
               : std::nullopt;
}

// The fields by name; none when the framing does not hold to the end.
std::optional<std::map<std::string, std::string>> Fields(std::string_view rest) {
    std::map<std::string, std::string> fields;
    while (!rest.empty()) {
        const size_t lineEnd = rest.find('\n');
        const size_t space = rest.find(' ');
        // A line without a newline, or whose first space lies past the newline (a name with no
        // length), ends the parse; a missing space is npos and so also lies past it.
        if (lineEnd == std::string_view::npos || space > lineEnd) {
            return std::nullopt;
        }
        const std::optional<size_t> length =
            WholeNumber<size_t>(rest.substr(space + 1, lineEnd - space - 1));
        const std::string name(rest.substr(0, space));
        rest.remove_prefix(lineEnd + 1);
        // The byte after the value must be '\n'. For example, rest "ab\n" with length 2 passes
        // because rest[2] is the newline, while a length equal to what remains means the closing
        // newline is missing.
        if (!length || *length >= rest.size() || rest[*length] != '\n') {
            return std::nullopt;
        }
        // A name that comes twice keeps its last value.
        fields[name] = std::string(rest.substr(0, *length));
        rest.remove_prefix(*length + 1);
    }
    return fields;
}

} // namespace

std::vector<uint8_t> EncodeRecoveryCopy(const RecoveryCopyContent& copy) {
    std::string out(Heading);
    AddField(out, "plik", copy.DocumentPath);
    AddField(out, "tytul", copy.UnnamedTitle);
    // Seconds since the epoch, as sys_seconds counts them; decoding reads the count back as
    // seconds.
    AddField(out, "czas", std::to_string(copy.Taken.time_since_epoch().count()));
    // Without a stamp no "stan" field is written, and decoding then leaves Stamp empty.
    if (copy.Stamp) {
        AddField(out, "stan", StampText(*copy.Stamp));
    }
    AddField(out, "schemat",
             std::string_view(reinterpret_cast<const char*>(copy.Chart.data()), copy.Chart.size()));
    return {out.begin(), out.end()};
}

std::optional<RecoveryCopyContent> DecodeRecoveryCopy(const std::vector<uint8_t>& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(Heading)) {
        return std::nullopt;
    }
    const auto fields = Fields(text.substr(Heading.size()));
    if (!fields || !fields->contains("czas") || !fields->contains("schemat")) {
        return std::nullopt;
    }
    const std::optional<int64_t> taken = WholeNumber<int64_t>(fields->at("czas"));
    if (!taken) {
        return std::nullopt;
    }
    RecoveryCopyContent copy;
    copy.Taken = std::chrono::sys_seconds(std::chrono::seconds(*taken));
    const std::string& chart = fields->at("schemat");
    copy.Chart.assign(chart.begin(), chart.end());
    if (fields->contains("plik")) {
        copy.DocumentPath = fields->at("plik");
    }
    if (fields->contains("tytul")) {
        copy.UnnamedTitle = fields->at("tytul");
    }
    if (fields->contains("stan")) {
        copy.Stamp = StampFromText(fields->at("stan"));
        // A "stan" field that is present but unreadable rejects the whole copy.
        if (!copy.Stamp) {
            return std::nullopt;
        }
    }
    return copy;
}
