/*
 * Tests the linked lists behind the painting game: List2, sized by List2::Entries, and Jogadas,
 * which starts with one entry per name in partNames, all Black. Probed reads the raw chain, so
 * results are checked without the methods under test. paint and gameParts fill lists position by
 * position. Tests that need process state that earlier tests have not touched rerun themselves in
 * a child through runInFreshProcess, which sets LISTS_FRESH_PROCESS so the child takes the other
 * branch. The allocation tests arm FailingAllocation and check that a std::bad_alloc leaves both
 * the list and the outstanding count unchanged.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CaptureStream.h"
#include "ColorManager.h"
#include "FailingAllocation.h"
#include "Jogadas.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Colours = std::array<const char*, List2::Entries>;

// A list whose whole chain the tests read without going through the operations under test.
template <class List> class Probed : public List {
public:
    // Follows next from H until it reaches null, copying each node's Parte and Cor in chain order.
    Entries entries() const {
        Entries all;
        for (const Node* entry = this->H; entry != nullptr; entry = entry->next)
            all.emplace_back(entry->Parte, entry->Cor);
        return all;
    }
};

// Collects everything Imprime writes to std::cout while the CaptureStream is alive.
std::string printed(const List2& list) {
    CaptureStream out(std::cout);
    list.Imprime();
    return out.str();
}

// Entry i goes to position i, so the list must already hold at least entries.size() entries, or
// InsereNoLugar throws.
void paint(List2& list, const Entries& entries) {
    for (std::size_t pos = 0; pos < entries.size(); ++pos)
        list.InsereNoLugar(entries[pos].first, entries[pos].second, static_cast<std::int32_t>(pos));
}

// Pairs the i-th name in partNames with the i-th colour, giving the five entries of a game list.
Entries gameParts(const Colours& colours) {
    Entries entries;
    for (std::size_t pos = 0; pos < colours.size(); ++pos)
        entries.emplace_back(Jogadas::partNames[pos], colours[pos]);
    return entries;
}

// Against the dealt list in the score test, this matches at positions 0, 2 and 4 only.
const Colours example{"Red", "Black", "Blue", "Blue", "Pink"};

// The role a test plays when it runs itself in a fresh process; null in the ordinary run.
const char* freshProcessRole() {
    // Set only in a child started by runInFreshProcess; its value names the role the child plays.
    return std::getenv("LISTS_FRESH_PROCESS");
}

// Runs the current test alone in a fresh process of this binary, playing the given role, and
// returns the game's lines from its standard output.
std::string runInFreshProcess(const std::string& role) {
    // The child reruns only this test, through a gtest filter built from the suite name and the
    // test name.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The binary finds its own path through /proc/self/exe, so this needs Linux procfs; the path
    // is single-quoted for the shell.
    const std::string command = "LISTS_FRESH_PROCESS=" + role + " '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter=" + test->test_suite_name() + "." + test->name();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return "";
    }
    std::string output;
    std::array<char, 4096> chunk;
    // Keeps reading until fread returns 0 at end of file.
    while (std::size_t size = std::fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), size);
    // A non-zero status means the child's test failed or the child could not run.
    EXPECT_EQ(pclose(pipe), 0) << command;

    std::istringstream lines{output};
    std::string gameLines;
    for (std::string line; std::getline(lines, line);) {
        // rfind at position 0 is a prefix test; keeping only game lines drops gtest's own output,
        // which differs from run to run.
        if (line.rfind("Parte: ", 0) == 0 || line.rfind("ColorManager: ", 0) == 0)
            gameLines += line + "\n";
    }
    return gameLines;
}

// Each flush offset is the output length after one line: 26 is the first line's 25 characters plus
// its newline, and 55 adds the 29 of the Parachoque line, so Imprime flushes after every line.
TEST(GameList, NewListPrintsFiveBlackLinesFlushingEach) {
    Jogadas list;
    CaptureStream out(std::cout);
    list.Imprime();
    EXPECT_EQ(out.str(), "Parte: Lataria Cor: Black\n"
                         "Parte: Parachoque Cor: Black\n"
                         "Parte: Pneu Cor: Black\n"
                         "Parte: Banco Cor: Black\n"
                         "Parte: Frente Cor: Black\n");
    EXPECT_EQ(out.flushes(), (std::vector<std::size_t>{26, 55, 78, 102, 127}));
}

// The removed entry is reported as part/colour and its colour turns Black while the part name
// stays, so a second call reports Pneu/Black.
TEST(GameList, RetiraNoLugarReportsTheEntryAndBlacksItOut) {
    Probed<Jogadas> list;
    list.InsereNoLugar("Pneu", "Blue", 2);
    Entries expected = list.entries();
    expected[2].second = "Black";

    EXPECT_EQ(list.RetiraNoLugar(2), "Pneu/Blue");
    EXPECT_EQ(list.entries(), expected);
    EXPECT_EQ(list.RetiraNoLugar(2), "Pneu/Black");
}

// Removing at position 0 and removing from the start give the same report and leave identical
// lists.
TEST(GameList, PositionZeroIsTheHead) {
    Probed<Jogadas> byPosition;
    Probed<Jogadas> byHead;
    paint(byPosition, gameParts(example));
    paint(byHead, gameParts(example));

    EXPECT_EQ(byPosition.RetiraNoLugar(0), "Lataria/Red");
    EXPECT_EQ(byHead.RetiraDoInicio(), "Lataria/Red");
    EXPECT_EQ(byPosition.entries(), byHead.entries());
    EXPECT_EQ(byHead.entries()[0], (std::pair<std::string, std::string>{"Lataria", "Black"}));
}

// The list keeps its length; writing at position 4 replaces both the part name and the colour of
// that entry.
TEST(GameList, InsereNoLugarRewritesOneEntryInPlace) {
    Probed<Jogadas> list;
    Entries expected = list.entries();

    list.InsereNoLugar("Pneu", "Red", 2);
    expected[2] = {"Pneu", "Red"};
    EXPECT_EQ(list.entries(), expected);
    std::istringstream lines{printed(list)};
    std::string line;
    // The third printed line belongs to position 2.
    for (int n = 0; n < 3; ++n)
        std::getline(lines, line);
    EXPECT_EQ(line, "Parte: Pneu Cor: Red");

    list.InsereNoLugar("Toldo", "Pink", 4);
    expected[4] = {"Toldo", "Pink"};
    EXPECT_EQ(list.entries(), expected);
}

// Every out-of-range position, including both int32 extremes, must throw runtime_error with the
// message "Posicao Invalida" and leave every entry as it was.
TEST(GameList, PositionsOutsideTheListAreRefusedUntouched) {
    const std::vector<std::pair<const char*, std::function<void(List2&, std::int32_t)>>> calls{
        {"InsereNoLugar",
         [](List2& list, std::int32_t pos) { list.InsereNoLugar("Pneu", "Red", pos); }},
        {"RetiraNoLugar", [](List2& list, std::int32_t pos) { list.RetiraNoLugar(pos); }},
    };
    for (const auto& [name, call] : calls) {
        for (std::int32_t pos : {5, -1, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(pos));
            Probed<Jogadas> list;
            paint(list, gameParts(example));
            const Entries before = list.entries();
            try {
                call(list, pos);
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Posicao Invalida");
            }
            EXPECT_EQ(list.entries(), before);
        }
    }
}

// A bare List2 starts empty; InsereNoInicio prepends, so Frente ends up before Pneu, and position
// 2 on a two-entry list is refused.
TEST(GameList, ShortListsAreWalkedSafely) {
    Probed<List2> list;
    EXPECT_EQ(printed(list), "");
    EXPECT_FALSE(list.EstaNaLista("", ""));
    EXPECT_THROW(list.RetiraDoInicio(), std::runtime_error);

    list.InsereNoInicio("Pneu", "Blue");
    list.InsereNoInicio("Frente", "Red");
    EXPECT_THROW(list.InsereNoLugar("Banco", "Red", 2), std::runtime_error);
    EXPECT_EQ(list.RetiraNoLugar(1), "Pneu/Blue");
    // A list compared with itself counts both entries, including the one just turned Black.
    EXPECT_EQ(list.Compara(list), 2);
    EXPECT_EQ(printed(list), "Parte: Frente Cor: Red\nParte: Pneu Cor: Black\n");

    list.Destroi();
    EXPECT_TRUE(list.entries().empty());
}

// Only an exact pair matches: a lower-case colour, a prefix, a trailing space or a lower-case
// first letter of the part all give false and -1.
TEST(GameList, FindsWholePairsCaseSensitivelyAtAnyPosition) {
    for (std::int32_t pos = 0; pos < List2::Entries; ++pos) {
        const std::string part = Jogadas::partNames[pos];
        SCOPED_TRACE(part);
        Jogadas list;
        list.InsereNoLugar(part, "Blue", pos);

        EXPECT_TRUE(list.EstaNaLista(part, "Blue"));
        EXPECT_EQ(list.FindPosition(part, "Blue"), pos);
        std::string lowerPart = part;
        lowerPart[0] = static_cast<char>(std::tolower(lowerPart[0]));
        for (const auto& [otherPart, colour] :
             Entries{{part, "blue"}, {part, "Blu"}, {part, "Blue "}, {lowerPart, "Blue"}}) {
            EXPECT_FALSE(list.EstaNaLista(otherPart, colour)) << otherPart << "/" << colour;
            EXPECT_EQ(list.FindPosition(otherPart, colour), -1);
        }
    }
}

// Replace matches the part name exactly; an unknown or lower-case name changes nothing.
TEST(GameList, ReplacePaintsTheNamedPartOnly) {
    Probed<Jogadas> list;
    Entries expected = list.entries();

    list.Replace("Toldo", "Green");
    list.Replace("pneu", "Green");
    EXPECT_EQ(list.entries(), expected);

    list.Replace("Pneu", "Green");
    expected[2].second = "Green";
    EXPECT_EQ(list.entries(), expected);
}

// Score matches part/colour pairs wherever they sit: the example has three right pairs for 300,
// colours on the wrong parts score only Pink's 100, and the swapped order still scores 500. Score
// also prints the correct list, and Compara returns the score divided by 100.
TEST(GameList, ScoreCountsPartsColouredAsInTheCorrectListAndPrintsIt) {
    const Colours dealt{"Red", "White", "Blue", "Green", "Pink"};
    Entries reordered = gameParts(dealt);
    std::swap(reordered[0], reordered[3]);
    std::swap(reordered[1], reordered[4]);
    const struct {
        const char* name;
        Entries player;
        std::int32_t score;
    } cases[]{
        {"three parts right", gameParts(example), 300},
        {"unpainted", gameParts({"Black", "Black", "Black", "Black", "Black"}), 0},
        {"right colours on the wrong parts", gameParts({"White", "Red", "Green", "Blue", "Pink"}),
         100},
        {"same pairs in another order", reordered, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Jogadas player;
        Jogadas correct;
        paint(player, c.player);
        paint(correct, gameParts(dealt));
        const std::string correctLines = printed(correct);

        CaptureStream out(std::cout);
        EXPECT_EQ(player.Score(correct), c.score);
        EXPECT_EQ(out.str(), correctLines);
        EXPECT_EQ(player.Compara(correct), c.score / 100);
    }

    // A dealt list scored against itself gets the full 500.
    Jogadas list;
    paint(list, gameParts(dealt));
    CaptureStream out(std::cout);
    EXPECT_EQ(list.Score(list), 500);
}

// Over 400 deals each part keeps its name, gets one of the eight colours every time, and over all
// the deals receives every one of the eight.
TEST(ColorRandomizer, DealsEveryColourToEveryPartButNeverBlack) {
    const std::set<std::string> eight{"White", "Red",  "Orange", "Yellow",
                                      "Green", "Blue", "Purple", "Pink"};
    Probed<Jogadas> list;
    std::array<std::set<std::string>, List2::Entries> dealt;
    for (int deal = 0; deal < 400; ++deal) {
        list.ColorRandomizer();
        const Entries entries = list.entries();
        ASSERT_EQ(entries.size(), dealt.size());
        for (std::size_t pos = 0; pos < entries.size(); ++pos) {
            ASSERT_EQ(entries[pos].first, Jogadas::partNames[pos]);
            ASSERT_EQ(eight.count(entries[pos].second), 1u) << "dealt " << entries[pos].second;
            dealt[pos].insert(entries[pos].second);
        }
    }
    for (std::size_t pos = 0; pos < dealt.size(); ++pos)
        EXPECT_EQ(dealt[pos], eight) << Jogadas::partNames[pos];
}

TEST(ColorRandomizer, FreshProcessesDealTheSameColoursDrawByDraw) {
    const char* colourNumbers[]{"White", "Red",  "Orange", "Yellow",
                                "Green", "Blue", "Purple", "Pink"};
    // The child builds and prints three lists, made either by ColorRandomizer or by one std::rand
    // draw per part.
    if (const char* role = freshProcessRole()) {
        // The three correct lists of a first game, or the raw draws they should be made of.
        for (int car = 0; car < 3; ++car) {
            Jogadas list;
            if (std::string(role) == "deal") {
                list.ColorRandomizer();
            } else {
                // Indexes colourNumbers with rand() % 8, taking draws straight from the process's
                // unseeded sequence.
                for (std::int32_t pos = 0; pos < List2::Entries; ++pos)
                    list.InsereNoLugar(Jogadas::partNames[pos],
                                       colourNumbers[std::rand() % std::size(colourNumbers)], pos);
            }
            list.Imprime();
        }
        return;
    }

    // The test passes only if ColorRandomizer gives the same lists in every fresh process, and
    // those lists match one rand draw per part taken in order.
    const std::string first = runInFreshProcess("deal");
    EXPECT_EQ(runInFreshProcess("deal"), first);
    EXPECT_EQ(runInFreshProcess("draws"), first);
    std::istringstream lines{first};
    std::set<std::string> distinct;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        distinct.insert(line.substr(line.find(" Cor: ")));
    // 15 lines: three lists of five entries.
    EXPECT_EQ(count, 15);
    EXPECT_GT(distinct.size(), 1u);
    EXPECT_EQ(distinct.count(" Cor: Black"), 0u);
}

TEST(ColorManager, HoldsBlackUntilAColourIsSetAndKeepsTheLast) {
    // The child prints the colour before anything in its process has set one.
    if (freshProcessRole()) {
        std::cout << "ColorManager: " << ColorManager::getColor() << std::endl;
        return;
    }
    // Earlier tests may already have changed the colour in this process, so the starting value is
    // read in a fresh child.
    EXPECT_EQ(runInFreshProcess("colour"), "ColorManager: Black\n");

    const std::string before = ColorManager::getColor();
    ColorManager::setColor("Pink");
    EXPECT_EQ(ColorManager::getColor(), "Pink");
    EXPECT_EQ(ColorManager::getColor(), "Pink");
    // Puts back the shared colour for later tests.
    ColorManager::setColor(before);
}

// Whether the call ran out of memory.
bool failsAllocating(long nth, const std::function<void()>& call) {
    // failure is in effect only while call runs, because it is destroyed when this function
    // returns.
    FailingAllocation failure{nth};
    try {
        call();
    } catch (const std::bad_alloc&) {
        return true;
    }
    return false;
}

TEST(ListAllocation, FailedInsertLeavesTheListAsItWas) {
    // Names too long to sit inside std::string, so that the node and both copies allocate.
    const std::string part(40, 'P');
    const std::string colour(40, 'C');
    // nth from 1 to 3 covers the node and both string copies, one allocation each.
    for (long nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(nth);
        Probed<List2> list;
        list.InsereNoInicio("Pneu", "Blue");
        const Entries before = list.entries();
        const long outstanding = FailingAllocation::outstanding();

        EXPECT_TRUE(failsAllocating(nth, [&] { list.InsereNoInicio(part, colour); }));
        EXPECT_EQ(list.entries(), before);
        // Equal outstanding counts show that the partly built node and strings were all released.
        EXPECT_EQ(FailingAllocation::outstanding(), outstanding);
    }
}

TEST(ListAllocation, FailedGameListBuildFreesTheEntriesMadeSoFar) {
    // Fails each of the first Entries allocations in turn while a Jogadas is being built, checking
    // cleanup at every stage.
    for (long nth = 1; nth <= List2::Entries; ++nth) {
        SCOPED_TRACE(nth);
        const long outstanding = FailingAllocation::outstanding();
        EXPECT_TRUE(failsAllocating(nth, [] { Jogadas list; }));
        EXPECT_EQ(FailingAllocation::outstanding(), outstanding);
    }
}

} // namespace
