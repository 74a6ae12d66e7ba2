/*
 * Checks the layering of the source tree against the tables in the architecture document and the
 * library list in the CMake file. The document is parsed into rows of layer, name and folders, and
 * each quoted include found under src and app is assigned to the rows that own its two ends.
 * CheckLayers compares those includes with the layer numbers, then with the declared library
 * dependencies, and finally searches the dependencies for cycles. Violations are collected as text
 * lines, while unreadable or malformed input throws.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Hotel::Layers {
namespace {

// Backticks go along with the blanks, so a table cell written as `src/core` in code marks comes
// out as the bare path.
std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t`");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t`");
    return s.substr(first, last - first + 1);
}

// Starts at 1 to skip the leading bar, and a cell counts only once its closing bar is reached. "|
// 2 | core | src/core |" gives "2", "core", "src/core"; text after the last bar is dropped.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|') {
            cells.push_back(Trim(cell));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        item = Trim(item);
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// The row whose folder is the longest prefix of `path` (a path relative to the root).
const LayerRow* Owner(const std::vector<LayerRow>& rows, const std::string& path) {
    const LayerRow* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& row : rows)
        for (const auto& folder : row.folders) {
            // The added slash keeps a folder from claiming a sibling that merely starts with the
            // same letters: src/core owns src/core/a.h but not src/corelib/a.h.
            const bool matches = path == folder || path.rfind(folder + "/", 0) == 0;
            if (matches && folder.size() > bestLength) {
                best = &row;
                bestLength = folder.size();
            }
        }
    // Points into `rows`, or is null when no folder matches. Callers compare these pointers to
    // tell whether two files share a row, so the table must stay alive and unmoved meanwhile.
    return best;
}

bool IsSource(const fs::path& path) {
    const auto ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

struct Include {
    std::string file;  // relative to the root
    int line = 0;
    std::string target;  // relative to the root (src/ added)
};

std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    for (const char* top : {"src", "app"}) {
        if (!fs::exists(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
        // Directory iteration has no specified order; sorting gives the problems a stable order
        // within each top folder.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file);
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                std::smatch match;
                if (!std::regex_search(text, match, includeLine)) continue;
                const std::string target = match[1];
                if (!fs::exists(root / "src" / target)) continue;  // the program's own folder, or not ours
                // The target gets the src/ prefix so that Owner can match it like a file path:
                // "platform/Log.h" becomes "src/platform/Log.h".
                includes.push_back({fs::relative(file, root).generic_string(), number, "src/" + target});
            }
        }
    }
    return includes;
}

}  // namespace

// Walks the document once, with the last heading deciding how the following lines are read. Throws
// on an unreadable document, a malformed arrow, a row without a layer number, or an empty main
// table.
LayerTable ReadLayerTable(const fs::path& architectureDoc) {
    std::ifstream in(architectureDoc);
    if (!in) throw std::runtime_error("Cannot read " + architectureDoc.string());
    LayerTable table;
    std::vector<LayerRow>* current = nullptr;
    bool inArrowsUp = false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Any heading ends the section before it, and the titles must match exactly. Under an
        // unknown heading `current` is null, so tables there are ignored.
        if (line.rfind("#", 0) == 0) {
            current = line == "## Table of layers"               ? &table.modules
                      : line == "### Parts of the platform"      ? &table.platformParts
                      : line == "### Rooms of the running level" ? &table.levelRooms
                                                                 : nullptr;
            inArrowsUp = line == "### Arrows that still run up";
            continue;
        }
        if (inArrowsUp && line.rfind("- ", 0) == 0) {
            static const std::regex arrow(R"(^- `([^`]+)` -> `([^`]+)`)");
            std::smatch match;
            if (!std::regex_search(line, match, arrow))
                throw std::runtime_error(architectureDoc.filename().string() + ":" + std::to_string(number) +
                                         ": an arrow that runs up is written - `FILE` -> `TARGET`");
            table.levelArrowsUp.push_back({match[1], match[2]});
            continue;
        }
        if (!current || line.rfind("|", 0) != 0) continue;
        const auto cells = SplitCells(line);
        // Passes over the title row, the dashed separator and rows with fewer than three cells
        // before the layer number is parsed.
        if (cells.size() < 3 || cells[0] == "layer" || cells[0].rfind("---", 0) == 0) continue;
        LayerRow row;
        try {
            // stoi throws both on text without a leading number and on a number out of range;
            // either becomes a message with the document's line.
            row.layer = std::stoi(cells[0]);
        } catch (const std::exception&) {
            throw std::runtime_error(architectureDoc.filename().string() + ":" + std::to_string(number) +
                                     ": a row of the table of layers needs a layer number");
        }
        row.name = cells[1];
        row.folders = SplitList(cells[2]);
        current->push_back(std::move(row));
    }
    // Only the main table is mandatory. Without platform parts their check is skipped, and without
    // rooms no room arrows arise.
    if (table.modules.empty())
        throw std::runtime_error(architectureDoc.filename().string() + ": no \"## Table of layers\" table");
    return table;
}

std::vector<ModuleTarget> ReadModuleTargets(const fs::path& cmakeFile) {
    std::ifstream in(cmakeFile);
    if (!in) throw std::runtime_error("Cannot read " + cmakeFile.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Comments out.
    text = std::regex_replace(text, std::regex("#[^\n]*"), "");
    std::vector<ModuleTarget> targets;
    // The match ends at the first closing parenthesis and may span several lines, since the
    // negated class also accepts line breaks.
    static const std::regex call(R"(hotel_module\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        std::stringstream words((*it)[1].str());
        ModuleTarget target;
        words >> target.name;
        std::vector<std::string>* list = nullptr;
        std::string word;
        // Words are collected only after DEPS or PRIVATE_DEPS, and DIRS switches collecting off
        // again. The hotel_ prefix of six characters is cut, so "core DIRS a DEPS hotel_x" gives
        // the name core with the dependency x, comparable with module names in the table.
        while (words >> word) {
            if (word == "DIRS") list = nullptr;
            else if (word == "DEPS") list = &target.deps;
            else if (word == "PRIVATE_DEPS") list = &target.privateDeps;
            else if (list && word.rfind("hotel_", 0) == 0) list->push_back(word.substr(6));
        }
        targets.push_back(std::move(target));
    }
    return targets;
}

// Lists includes that cross from one room to another, in either direction. Files outside the rooms
// have no owner and drop out. The arrows keep pointers into `table`, which therefore has to
// outlive them.
std::vector<RoomArrow> ListRoomArrows(const fs::path& root, const LayerTable& table) {
    std::vector<RoomArrow> arrows;
    for (const auto& inc : ReadIncludes(root)) {
        const LayerRow* from = Owner(table.levelRooms, inc.file);
        const LayerRow* to = Owner(table.levelRooms, inc.target);
        if (from && to && from != to) arrows.push_back({inc.file, inc.line, inc.target, from, to});
    }
    return arrows;
}

// Returns all the problems found instead of stopping at the first; an empty result means the tree,
// the document and the CMake file agree. Exceptions from reading the two input files pass through
// to the caller.
std::vector<std::string> CheckLayers(const fs::path& root, const fs::path& architectureDoc, const fs::path& cmakeFile) {
    const LayerTable table = ReadLayerTable(architectureDoc);
    std::vector<std::string> problems;

    // The rooms of the running level: only downward, but for the listed arrows.
    std::set<std::pair<std::string, std::string>> listedUp, seenUp;
    // Exceptions are matched by file and target without a line number, so they survive edits that
    // move the include.
    for (const auto& arrow : table.levelArrowsUp) listedUp.insert({arrow.file, arrow.target});
    for (const auto& arrow : ListRoomArrows(root, table)) {
        if (!arrow.up()) continue;
        if (listedUp.count({arrow.file, arrow.target})) {
            seenUp.insert({arrow.file, arrow.target});
            continue;
        }
        problems.push_back(arrow.file + ":" + std::to_string(arrow.line) + ": room " + arrow.from->name + " (layer " +
                           std::to_string(arrow.from->layer) + ") includes " + arrow.target + " of room " +
                           arrow.to->name + " (layer " + std::to_string(arrow.to->layer) + ")");
    }
    // An exception that was not met above is itself a problem: its include is gone or no longer
    // runs up, and the entry has to leave the list.
    for (const auto& arrow : table.levelArrowsUp)
        if (!seenUp.count({arrow.file, arrow.target}))
            problems.push_back(fs::relative(architectureDoc, root).generic_string() + ": " + arrow.file + " -> " +
                               arrow.target + " is listed as running up but is no such include");
    std::map<std::string, int> layerOf;
    for (const auto& row : table.modules) layerOf[row.name] = row.layer;

    // Includes against the table.
    std::map<std::string, std::set<std::string>> included;  // module -> modules it includes
    for (const auto& inc : ReadIncludes(root)) {
        const std::string where = inc.file + ":" + std::to_string(inc.line) + ": ";
        const LayerRow* from = Owner(table.modules, inc.file);
        const LayerRow* to = Owner(table.modules, inc.target);
        if (!from) {
            problems.push_back(where + "the file belongs to no module of the table of layers");
            continue;
        }
        if (!to) {
            problems.push_back(where + inc.target + " belongs to no module of the table of layers");
            continue;
        }
        if (from != to) {
            // Recorded even when the layer check below refuses the include, because the comparison
            // with the CMake dependencies needs the real set of used modules.
            included[from->name].insert(to->name);
            // Equal layers are refused too: two modules both on layer 3 may not include each
            // other.
            if (to->layer >= from->layer)
                problems.push_back(where + from->name + " (layer " + std::to_string(from->layer) + ") includes " +
                                   inc.target + " of " + to->name + " (layer " + std::to_string(to->layer) + ")");
            continue;
        }
        // Includes inside one module are free, except in the platform, whose parts have layers of
        // their own.
        if (from->name != "platform" || table.platformParts.empty()) continue;
        const LayerRow* fromPart = Owner(table.platformParts, inc.file);
        const LayerRow* toPart = Owner(table.platformParts, inc.target);
        if (!fromPart) {
            problems.push_back(where + "the file belongs to no part of the platform's table");
            continue;
        }
        if (!toPart) {
            problems.push_back(where + inc.target + " belongs to no part of the platform's table");
            continue;
        }
        if (fromPart != toPart && toPart->layer >= fromPart->layer)
            problems.push_back(where + "platform part " + fromPart->name + " (layer " + std::to_string(fromPart->layer) +
                               ") includes " + inc.target + " of part " + toPart->name + " (layer " +
                               std::to_string(toPart->layer) + ")");
    }

    // The libraries' dependencies: only downward, and the same as the includes.
    const std::string cmakeName = fs::relative(cmakeFile, root).generic_string() + ": ";
    std::map<std::string, std::vector<std::string>> graph;
    for (const auto& target : ReadModuleTargets(cmakeFile)) {
        if (!layerOf.count(target.name)) {
            problems.push_back(cmakeName + "hotel_" + target.name + " is no module of the table of layers");
            continue;
        }
        std::set<std::string> declared;
        for (const auto* list : {&target.deps, &target.privateDeps})
            for (const auto& dep : *list) {
                declared.insert(dep);
                graph[target.name].push_back(dep);
                // The count test keeps operator[] from adding an unknown library to layerOf with
                // layer 0. Such a dependency still surfaces below as one from which nothing is
                // included, since `included` holds only names from the table.
                if (layerOf.count(dep) && layerOf[dep] >= layerOf[target.name])
                    problems.push_back(cmakeName + "hotel_" + target.name + " (layer " +
                                       std::to_string(layerOf[target.name]) + ") links hotel_" + dep + " (layer " +
                                       std::to_string(layerOf[dep]) + ")");
            }
        // A module that includes no other gets an empty set here, so each dependency it declares
        // is reported as unused.
        const auto& real = included[target.name];
        for (const auto& dep : real)
            if (!declared.count(dep))
                problems.push_back(cmakeName + "hotel_" + target.name + " includes " + dep + " but does not name hotel_" +
                                   dep + " among its dependencies");
        for (const auto& dep : declared)
            if (!real.count(dep))
                problems.push_back(cmakeName + "hotel_" + target.name + " names hotel_" + dep +
                                   " but includes nothing of it");
    }

    // No cycle among the libraries, whatever the layer numbers say.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    // Depth-first walk in which `path` holds the chain of libraries from the start node to the
    // current one. It is a std::function because the lambda has to call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        // graph[node] may insert an empty entry for a library without dependencies while the loop
        // at the end is iterating over the same map. That works because std::map keeps iterators
        // and references valid on insertion; an unordered_map could rehash under the loop.
        for (const auto& next : graph[node]) {
            // Meeting a library still on the path closes a cycle. With the path a, b, c and next =
            // b, the message reads "b -> c -> b", leaving out the lead-in a.
            if (state[next] == 1) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
                problems.push_back(cmakeName + "the libraries form a cycle: " + cycle + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        // Marked done only after its dependencies are, so a library reached by two routes is
        // walked once and not mistaken for a cycle.
        state[node] = 2;
    };
    // Starts from each library not yet visited, as the graph may fall into separate pieces that
    // one start would not reach.
    for (const auto& [node, _] : graph)
        if (state[node] == 0) visit(node);
    return problems;
}

}  // namespace Hotel::Layers
