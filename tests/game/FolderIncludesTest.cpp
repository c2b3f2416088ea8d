// The folders of src/ include one another only as the layers allow: every `#include "folder/..."`
// of a file is an edge from its folder to that folder; each edge is one of the table's, and no
// folder reaches itself again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

// The folder of a line `#include "folder/file"`, empty for any other line.
std::string includedFolder(const std::string& line) {
    const std::string kInclude = "#include \"";
    if (!line.starts_with(kInclude)) return {};
    const std::string path = line.substr(kInclude.size());
    const auto slash = path.find('/');
    return slash == std::string::npos || path.find('"') < slash ? std::string()
                                                                : path.substr(0, slash);
}

Graph folderIncludes(const fs::path& src) {
    Graph graph;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string folder = fs::relative(entry.path(), src).begin()->string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const std::string included = includedFolder(line);
            if (!included.empty() && included != folder) graph[folder].insert(included);
        }
    }
    return graph;
}

// The folders each folder may include; `app`, the program's start, may include every folder.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"forms", {}},
    {"state", {"forms"}},
    {"game", {"forms", "state"}},
    {"shell", {"forms", "state", "game"}},
    {"economy", {"forms", "state", "game"}},
    {"internet", {"forms", "state", "game"}},
    {"info", {"forms", "state", "game"}},
    {"headless", {"forms", "state"}},
    {"audio", {"forms", "state"}},
    {"qt", {"forms", "state", "audio"}},
    {"web", {"forms", "headless"}},
};

// The edges of `graph` that the table does not allow, as "from -> to".
std::vector<std::string> forbiddenEdges(const Graph& graph) {
    std::vector<std::string> out;
    for (const auto& [folder, edges] : graph) {
        if (folder == "app") continue;
        const auto allowed = kAllowed.find(folder);
        for (const std::string& to : edges) {
            if (allowed == kAllowed.end() || !allowed->second.contains(to)) {
                out.push_back(folder + " -> " + to);
            }
        }
    }
    return out;
}

// A path from `from` back to itself, empty when there is none.
std::vector<std::string> cycleFrom(const Graph& graph, const std::string& from) {
    std::vector<std::string> path{from};
    std::set<std::string> seen;
    std::function<bool(const std::string&)> reaches = [&](const std::string& at) {
        const auto edges = graph.find(at);
        if (edges == graph.end()) return false;
        for (const std::string& next : edges->second) {
            path.push_back(next);
            if (next == from) return true;
            if (seen.insert(next).second && reaches(next)) return true;
            path.pop_back();
        }
        return false;
    };
    return reaches(from) ? path : std::vector<std::string>{};
}

std::string joined(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& folder : path) out += (out.empty() ? "" : " -> ") + folder;
    return out;
}

TEST(FolderIncludes, NoFolderOfTheSourcesIncludesItselfRoundAbout) {
    const Graph graph = folderIncludes(ZUBRIX_SOURCE_DIR);
    ASSERT_FALSE(graph.empty());
    for (const auto& [folder, edges] : graph) {
        EXPECT_EQ(joined(cycleFrom(graph, folder)), "") << folder;
    }
}

TEST(FolderIncludes, EveryFolderIncludesOnlyTheLayersItMay) {
    const Graph graph = folderIncludes(ZUBRIX_SOURCE_DIR);
    for (const auto& [folder, edges] : graph) {
        EXPECT_TRUE(folder == "app" || kAllowed.contains(folder))
            << "the folder src/" << folder << " is not in the table of layers";
    }
    EXPECT_EQ(forbiddenEdges(graph), std::vector<std::string>{});
}

TEST(FolderIncludes, AForbiddenEdgeIsNamed) {
    const Graph graph{{"qt", {"forms", "game"}},
                      {"shell", {"game", "economy"}},
                      {"app", {"qt", "shell"}},
                      {"new", {"forms"}}};
    EXPECT_EQ(forbiddenEdges(graph),
              (std::vector<std::string>{"new -> forms", "qt -> game", "shell -> economy"}));
}

TEST(FolderIncludes, ACycleIsFoundAndNamed) {
    const Graph graph{{"shell", {"economy"}}, {"economy", {"internet"}}, {"internet", {"shell"}}};
    EXPECT_EQ(joined(cycleFrom(graph, "shell")), "shell -> economy -> internet -> shell");
    EXPECT_EQ(joined(cycleFrom(Graph{{"a", {"b"}}}, "a")), "");
    EXPECT_EQ(includedFolder("#include \"shell/Tmain.h\""), "shell");
    EXPECT_EQ(includedFolder("#include \"AudioRig.h\""), "");
    EXPECT_EQ(includedFolder("#include <QApplication>"), "");
}

}  // namespace
