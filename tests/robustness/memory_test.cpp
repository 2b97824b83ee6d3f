// Heap accounting of the game. The global operator new and delete are
// replaced here for the whole executable: every block carries a header that
// links it into a list of live blocks with its size and serial number, and
// the storage itself comes from malloc, which the address sanitizer watches.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <set>
#include <vector>

#include <GL/glut.h>
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "random_play.h"
#include "support/support.h"

namespace {

// 32 bytes keeps the blocks handed out aligned as malloc's are.
struct alignas(16) Header {
    Header* prev;
    Header* next;
    std::size_t size;
    std::uint64_t serial;
};

struct Counts {
    std::uint64_t allocations;
    std::uint64_t frees;
    std::uint64_t bytesAllocated;
    std::size_t liveBlocks;
    std::size_t liveBytes;
    std::uint64_t sizeMismatches;  // sized deletes whose size is not the block's
};

// Plain globals, zero before any dynamic initialisation runs. The test runs
// on one thread, so no lock.
Header liveList;
Counts counts;
std::uint64_t lastSerial;

void* allocate(std::size_t size) {
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!header) {
        return nullptr;
    }
    if (!liveList.next) {
        liveList.next = liveList.prev = &liveList;
    }
    *header = Header{&liveList, liveList.next, size, ++lastSerial};
    liveList.next->prev = header;
    liveList.next = header;
    ++counts.allocations;
    counts.bytesAllocated += size;
    ++counts.liveBlocks;
    counts.liveBytes += size;
    return header + 1;
}

void release(void* pointer) {
    if (!pointer) {
        return;
    }
    Header* header = static_cast<Header*>(pointer) - 1;
    header->prev->next = header->next;
    header->next->prev = header->prev;
    ++counts.frees;
    --counts.liveBlocks;
    counts.liveBytes -= header->size;
    std::free(header);
}

void releaseSized(void* pointer, std::size_t size) {
    if (pointer && (static_cast<Header*>(pointer) - 1)->size != size) {
        ++counts.sizeMismatches;
    }
    release(pointer);
}

void* allocateOrThrow(std::size_t size) {
    if (void* p = allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// The aligned forms are left to the runtime: the game has no over-aligned types.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::size_t size) noexcept { releaseSized(p, size); }
void operator delete[](void* p, std::size_t size) noexcept { releaseSized(p, size); }

namespace {

struct Block {
    const void* pointer;
    std::size_t size;
    std::uint64_t serial;
};

// Copies the live list; the copy itself is made outside any measured window.
std::vector<Block> liveBlocks() {
    std::vector<Block> blocks;
    blocks.reserve(counts.liveBlocks + 64);
    for (const Header* h = liveList.next; h != &liveList; h = h->next) {
        blocks.push_back({h + 1, h->size, h->serial});
    }
    return blocks;
}

struct Delta {
    std::uint64_t allocations;
    std::uint64_t frees;
    std::uint64_t bytes;
};

Delta since(const Counts& before) {
    return {counts.allocations - before.allocations, counts.frees - before.frees,
            counts.bytesAllocated - before.bytesAllocated};
}

std::vector<const Projectile*> heldShots() {
    std::vector<const Projectile*> shots;
    for (const Ship* ship : fleet) {
        if (ship->projectile) {
            shots.push_back(ship->projectile);
        }
    }
    if (player.projectile) {
        shots.push_back(player.projectile);
    }
    return shots;
}

// The shots held now, each by the serial number of its allocation: the
// allocator may hand a freed block's address straight to the next shot, but
// never its serial.
std::vector<std::uint64_t> heldShotSerials() {
    std::vector<std::uint64_t> serials;
    for (const Projectile* shot : heldShots()) {
        serials.push_back((reinterpret_cast<const Header*>(shot) - 1)->serial);
    }
    return serials;
}

int activeShips() {
    int n = 0;
    for (const Ship* ship : fleet) {
        n += ship->active;
    }
    return n;
}

// Leaves `active` saucers active, spread over the formation.
void keepActive(int active) {
    int kept = 0;
    for (int i = 0; i < fleetSize; ++i) {
        const bool keep = kept < active && (fleetSize - i <= active - kept || i % 3 == 0);
        fleet[i]->active = keep;
        kept += keep;
    }
    shipsLeft = kept;
    score = fleetSize - kept;
}

class Memory : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        recorder::setRecording(false);
        // The stand-in keeps the last text it was given in a string even when
        // not recording; a long one now means it never grows inside a window.
        support::textPrintf(0.0f, 0.0f, nullptr, "a text longer than any the game shows, and then some", textColor);
        ASSERT_EQ(counts.sizeMismatches, 0u);
    }
    void TearDown() override {
        EXPECT_EQ(counts.sizeMismatches, 0u) << "a block was deleted with another size than it was made with";
    }
};

// Saucers active at the first and at the second press of space; the second
// set is part of the first, so every second shot replaces one.
struct FireCase {
    int firstActive;
    int secondActive;
};

TEST_F(Memory, SpaceMakesOneShotPerFiringShipAndFreesTheShotsItReplaces) {
    const FireCase cases[] = {{50, 50}, {50, 17}, {17, 17}, {1, 1}, {1, 0}, {0, 0}};
    for (const FireCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstActive << " then " << c.secondActive << " active");
        resetGame();
        keepActive(c.firstActive);
        ASSERT_EQ(activeShips(), c.firstActive);

        Counts before = counts;
        keyboard(' ', 0, 0);
        Delta first = since(before);
        const auto firing = static_cast<std::uint64_t>(c.firstActive + 1);
        EXPECT_EQ(first.allocations, firing);
        EXPECT_EQ(first.bytes, firing * sizeof(Projectile));
        EXPECT_EQ(first.frees, 0u);

        const std::vector<std::uint64_t> firstShots = heldShotSerials();
        keepActive(c.secondActive);
        before = counts;
        keyboard(' ', 0, 0);
        Delta second = since(before);
        const auto refiring = static_cast<std::uint64_t>(c.secondActive + 1);
        EXPECT_EQ(second.allocations, refiring);
        EXPECT_EQ(second.frees, refiring);
        EXPECT_EQ(counts.liveBlocks, before.liveBlocks);

        // Saucers that stopped firing keep their old shots; nothing else is held.
        const std::vector<std::uint64_t> held = heldShotSerials();
        EXPECT_EQ(held.size(), firing);
        const std::set<std::uint64_t> old(firstShots.begin(), firstShots.end());
        std::size_t kept = 0;
        for (const std::uint64_t shot : held) {
            kept += old.count(shot);
        }
        EXPECT_EQ(kept, firing - refiring);
    }
}

void expectNoHeapUse(const char* what, int code, void (*call)()) {
    const Counts before = counts;
    call();
    const Delta d = since(before);
    EXPECT_EQ(d.allocations, 0u) << what << " " << code;
    EXPECT_EQ(d.frees, 0u) << what << " " << code;
}

int currentCode;
void pressKey() { keyboard(static_cast<unsigned char>(currentCode), 7, 9); }
void pressSpecial() { special(currentCode, 7, 9); }

// Every key but space and Escape, every special code, and display, each in
// play with shots in flight and after the game is over.
TEST_F(Memory, KeysOtherThanSpaceSpecialKeysAndDisplayTouchNoHeap) {
    const std::vector<int> specialCodes = specialKeyCodes();
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "after the game is over" : "in play");
        resetGame();
        keyboard(' ', 0, 0);
        runIdle(10);
        if (over) {
            endGame(false);
        }
        for (int key = 0; key < 256; ++key) {
            if (key == 27 || key == ' ') {
                continue;
            }
            currentCode = key;
            expectNoHeapUse("keyboard", key, pressKey);
        }
        for (const int code : specialCodes) {
            currentCode = code;
            expectNoHeapUse("special", code, pressSpecial);
        }
        expectNoHeapUse("display", 0, display);
        runIdle(1);
    }
}

// Idle frees the cannon's shot when it hits or leaves, and nothing else.
TEST_F(Memory, IdleAllocatesNothingAndFreesOnlyTheCannonShot) {
    constexpr int steps = 20000;
    // Longer than a vertical shot takes to leave the field.
    constexpr int firePeriod = 70;
    unsigned freed = 0;
    for (int i = 0; i < steps && !gameOver; ++i) {
        if (i % firePeriod == 0) {
            keyboard(' ', 0, 0);
            special(i % 2 ? GLUT_KEY_LEFT : GLUT_KEY_RIGHT, 0, 0);
        }
        const Projectile* shot = player.projectile;
        const int scoreBefore = score;
        const Counts before = counts;
        idle();
        const Delta d = since(before);
        ASSERT_EQ(d.allocations, 0u) << "idle " << i;
        const bool shotGone = shot && !player.projectile;
        ASSERT_EQ(d.frees, shotGone ? 1u : 0u) << "idle " << i;
        freed += shotGone;
        if (score > scoreBefore) {
            ASSERT_TRUE(shotGone) << "a hit leaves the cannon's shot in the air";
        }
    }
    EXPECT_TRUE(gameOver) << "the fleet never landed";
    EXPECT_GT(score, 0) << "no shot ever hit";
    EXPECT_GT(freed, static_cast<unsigned>(score)) << "no shot ever left the field";
    const Counts before = counts;
    runIdle(100);
    EXPECT_EQ(since(before).allocations, 0u);
    EXPECT_EQ(since(before).frees, 0u);
}

// After a million random steps, restarts included, the game holds on the
// heap exactly the formation, the shots the ships hold and the text array.
TEST_F(Memory, LiveHeapAfterRandomPlayIsTheFleetItsShotsAndTheText) {
    constexpr std::uint64_t steps = 1000000;
    constexpr unsigned overSteps = 500;
    const char* const startupText = hudText;
    const Counts baseline = counts;
    const std::uint64_t baselineSerial = lastSerial;
    std::mt19937_64 rng(7);
    unsigned games = 0;
    unsigned overFor = 0;
    std::uint64_t unexpected = 0;
    for (std::uint64_t i = 0; i < steps; ++i) {
        const Step step = randomStep(rng, i % 2 ? pilotedMix : chaoticMix);
        const bool fires = (step.action == AnyKey || step.action == GameKey) && step.code == ' ';
        const std::uint64_t firing = fires ? static_cast<std::uint64_t>(activeShips()) + 1 : 0;
        const Counts before = counts;
        perform(step, rng);
        unexpected += since(before).allocations != firing;
        if (gameOver && ++overFor > overSteps) {
            resetGame();
            overFor = 0;
            ++games;
        }
    }
    // Read before the checks below make blocks of their own.
    const Counts end = counts;
    const std::uint64_t endSerial = lastSerial;
    EXPECT_EQ(unexpected, 0u) << "steps that allocated other than one shot per firing ship";
    EXPECT_GT(games, 0u);

    const std::vector<const Projectile*> shots = heldShots();
    EXPECT_LE(shots.size(), static_cast<std::size_t>(fleetSize + 1));
    EXPECT_EQ(end.liveBlocks - baseline.liveBlocks, shots.size());
    EXPECT_EQ(end.liveBytes - baseline.liveBytes, shots.size() * sizeof(Projectile));

    std::set<const void*> owned(shots.begin(), shots.end());
    for (const Ship* ship : fleet) {
        owned.insert(ship);
    }
    std::size_t newOwned = 0;
    std::size_t newOther = 0;
    bool textLive = false;
    for (const Block& b : liveBlocks()) {
        if (b.pointer == startupText) {
            textLive = b.size == hudTextSize;
        }
        if (b.serial > baselineSerial && b.serial <= endSerial) {
            ++(owned.count(b.pointer) ? newOwned : newOther);
        }
    }
    std::printf("%llu steps, %u restarts: %zu shots held, %zu live blocks made during play, %llu allocations in all\n",
                static_cast<unsigned long long>(steps), games, shots.size(), newOwned + newOther,
                static_cast<unsigned long long>(end.allocations - baseline.allocations));
    EXPECT_TRUE(textLive) << "the start-up text array is no longer a live block of its size";
    EXPECT_EQ(newOwned, fleetSize + shots.size()) << "live blocks made during play that the game holds";
    EXPECT_EQ(newOther, 0u) << "live blocks made during play that the game does not hold";
}

}  // namespace
