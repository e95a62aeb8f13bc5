#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A value of an authored file, which remembers where it was written. The `As` functions and `Fail`
/// throw a LoadError that gives the file and the line.
class Data {
public:
    enum class Kind { Empty, Scalar, List, Map };

    /// The YAML asset at `path`, parsed once for the run.
    static const Data& Load(std::string_view path);
    static Data Parse(std::string_view yaml, std::string_view file);

    /// For values that code describes; `file` is what errors will name.
    static Data Map(std::string_view file);
    Data& AddMap(std::string key);
    void AddText(std::string key, std::string text);
    void AddNumbers(std::string key, std::initializer_list<float> numbers);

    bool IsEmpty() const { return kind == Kind::Empty; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Its key, when it is an entry of a map.
    const std::string& Key() const { return key; }
    const std::string& AsText() const;
    double AsNumber() const;
    int AsInt() const;
    bool AsBool() const;
    /// An empty value counts as an empty list or map. Entries keep the file's order.
    const std::vector<Data>& AsList() const;
    const std::vector<Data>& AsMap() const;
    const Data* Find(std::string_view entry) const;

    /// As "templates/items/rock.yaml:12".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataParser;

    Data& Add(std::string entry, Kind entryKind);
    [[noreturn]] void FailKind(std::string_view expected) const;

    Kind kind = Kind::Empty;
    int line = 0;
    std::string_view file;
    std::string key;
    std::string text;
    std::optional<double> number;
    std::vector<Data> items;
};
