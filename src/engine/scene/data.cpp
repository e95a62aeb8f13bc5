/*
 * Turns YAML text into a tree of Data, and reads typed values back out with errors that carry the
 * file and line. `Load` goes through `Parse`, where the parser sends events to a DataParser; its
 * `Put` places each finished value in the innermost open list or map, and the outermost value
 * becomes the document. Trees that code builds go through `Add` instead and have no line numbers.
 * File names are views into `fileNames`, so both kinds of tree depend on that set outliving them.
 */
#include "engine/scene/data.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/per_run.h"
#include "engine/platform/files.h"

namespace {

PerRun<std::set<std::string, std::less<>>> fileNames;
PerRun<std::map<std::string, Data, std::less<>>> loadedFiles;

// Set nodes stay put as the set grows, so the view is good for as long as the entry is, and a Data
// needs no copy of the name.
std::string_view Intern(std::string_view file) {
    return *fileNames->emplace(file).first;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be a number: `12` passes, but `12px` stops early and does not.
    // from_chars would also accept `nan`, which is turned away here.
    if (error != std::errc() || end != text.end() || std::isnan(number)) return std::nullopt;
    return number;
}

}  // namespace

/// Builds Data straight from the parser's events, which is several times quicker than by its nodes.
class DataParser final : public YAML::EventHandler {
public:
    // A file without any content sends no value, so the document is given its file name up front
    // for errors to use.
    explicit DataParser(std::string_view file) : file(Intern(file)) { document.file = this->file; }

    Data document;

private:
    struct Open {
        Data value;
        YAML::anchor_t anchor;
        std::optional<Data> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Put(Make(Data::Kind::Empty, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored once its value is complete, so an alias met within that same value
        // finds no entry.
        if (!anchored.contains(anchor))
            Make(Data::Kind::Empty, mark).Fail("an alias inside its own anchor");
        Put(anchored[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Data value = Make(Data::Kind::Scalar, mark);
        value.text = text;
        // yaml-cpp tags quoted scalars with `!`. A quoted "12" therefore stays text and fails
        // `AsNumber`, while a plain 12 can be read as either.
        const bool quoted = tag == "!";
        if (!quoted) value.number = ParseNumber(text);
        Put(std::move(value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(Data::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Data::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data Make(Data::Kind kind, const YAML::Mark& mark) const {
        Data value;
        value.kind = kind;
        value.file = file;
        value.line = mark.line + 1;
        return value;
    }

    void Close() {
        // The finished value has to leave the stack first, because `Put` takes the top of the
        // stack for its parent.
        Open closed = std::move(open.back());
        open.pop_back();
        Put(std::move(closed.value), closed.anchor);
    }

    // Inside a map, keys and values arrive in turn. For `speed: 3` the first call parks `speed` in
    // `parent.key`; the second finds it there, gives the 3 that key and its line, and clears it
    // for the next entry.
    void Put(Data value, YAML::anchor_t anchor) {
        // Copied before the entry's key is filled in, so an alias takes on the key of the place
        // where it is used.
        if (anchor != YAML::NullAnchor) anchored[anchor] = value;
        if (open.empty()) {
            document = std::move(value);
            return;
        }
        Open& parent = open.back();
        if (parent.value.IsMap()) {
            if (!parent.key) {
                // `AsText` also rejects a list, a map or an empty value as a key.
                if (parent.value.Find(value.AsText()))
                    value.Fail(fmt::format("'{}' is written twice", value.text));
                parent.key = std::move(value);
                return;
            }
            value.key = std::move(parent.key->text);
            value.line = parent.key->line;
            parent.key.reset();
        }
        parent.value.items.push_back(std::move(value));
    }

    std::string_view file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchored;
};

const Data& Data::Load(std::string_view path) {
    if (const auto known = loadedFiles->find(path); known != loadedFiles->end())
        return known->second;
    // Map nodes do not move, so the reference survives later loads. `Parse` runs before the
    // insertion: a file that fails leaves no entry behind, and the next call reads it again.
    return loadedFiles->emplace(path, Parse(Files::ReadAsset(path), path)).first->second;
}

Data Data::Parse(std::string_view yaml, std::string_view file) {
    std::istringstream stream{std::string(yaml)};
    DataParser handler(file);
    try {
        YAML::Parser(stream).HandleNextDocument(handler);
    } catch (const YAML::Exception& error) {
        throw LoadError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return std::move(handler.document);
}

Data Data::Map(std::string_view file) {
    Data map;
    map.kind = Kind::Map;
    map.file = Intern(file);
    return map;
}

// The reference points into `items`, so another `Add` on the same parent may invalidate it; finish
// one entry before starting the next.
Data& Data::Add(std::string entry, Kind entryKind) {
    Data& added = items.emplace_back();
    added.kind = entryKind;
    added.file = file;
    added.key = std::move(entry);
    return added;
}

Data& Data::AddMap(std::string entry) {
    return Add(std::move(entry), Kind::Map);
}

void Data::AddText(std::string entry, std::string value) {
    Data& added = Add(std::move(entry), Kind::Scalar);
    // Has to come before the move, which gives `value` away.
    added.number = ParseNumber(value);
    added.text = std::move(value);
}

void Data::AddNumbers(std::string entry, std::initializer_list<float> numbers) {
    Data& list = Add(std::move(entry), Kind::List);
    // These entries have a number but no text: `AsNumber` reads them, while `AsText` returns an
    // empty string.
    for (const float value : numbers) list.Add({}, Kind::Scalar).number = value;
}

const std::string& Data::AsText() const {
    if (!IsScalar()) FailKind("text");
    return text;
}

double Data::AsNumber() const {
    if (!number) FailKind("a number");
    return *number;
}

int Data::AsInt() const {
    // 3.0 counts as whole and 2.5 does not. The range check keeps the cast defined and stops
    // infinity, which equals its own trunc; it also excludes -2147483648, whose magnitude is one
    // above the maximum.
    if (!number || *number != std::trunc(*number) ||
        std::abs(*number) > std::numeric_limits<int>::max())
        FailKind("a whole number");
    return static_cast<int>(*number);
}

bool Data::AsBool() const {
    // The match is exact, so `True` and `yes` fail; lists and maps fail too, since their text is
    // empty.
    if (text != "true" && text != "false") FailKind("true or false");
    return text == "true";
}

const std::vector<Data>& Data::AsList() const {
    if (!IsList() && !IsEmpty()) FailKind("a list");
    return items;
}

const std::vector<Data>& Data::AsMap() const {
    if (!IsMap() && !IsEmpty()) FailKind("a map");
    return items;
}

const Data* Data::Find(std::string_view entry) const {
    // An empty value yields null here, but a scalar or a list throws in `AsMap`.
    for (const Data& item : AsMap()) {
        if (item.key == entry) return &item;
    }
    return nullptr;
}

std::string Data::Where() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : std::string(file);
}

void Data::Fail(std::string_view problem) const {
    throw LoadError(fmt::format("{}: {}", Where(), problem));
}

void Data::FailKind(std::string_view expected) const {
    // Reading `speed: fast` as a number gives "expected a number for 'speed', found 'fast'".
    const std::string found = IsScalar() ? "'" + text + "'"
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}{}, found {}", expected, key.empty() ? "" : " for '" + key + "'",
                     found));
}
