/*
 * Checks that the stored record survives damage, refused writes and a killed process, and that a
 * damaged one never loads as a negative balance. The fixture works on a real file in a temporary
 * folder, and reread opens a new Record each time, so a value it finds has come from storage. What
 * the log is told is collected in problems.
 */
#include <sys/wait.h>

#include <csignal>

#include "Playing.h"
#include "shell/Progress.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RecordTest : public testing::Test {
protected:
    std::optional<Record::Value> reread(const std::string& key) { return Record(storage, log).get(key); }

    void save(double coins) {
        Record record(storage, log);
        record.set("coins", coins);
        record.flush();
    }

    // The order matters, as members are built from top to bottom: file needs folder, and storage
    // needs file and log.
    TemporaryFolder folder;
    Path file = folder.path() / "data" / "room1.json";
    std::vector<std::string> problems;
    Log log{[this](const std::string& problem) { problems.push_back(problem); }};
    FileStorage storage{file, log};
};

TEST_F(RecordTest, ADamagedRecordIsSetAsideAndTheLastGoodCopyUsed) {
    save(7);
    for (const char* aside : {".damaged", ".damaged-2"}) {
        // Broken JSON that ends in the name it should be set aside under, so the check below can
        // tell the two files apart. The second must get a name of its own and not replace the
        // first.
        replaceFile(file, std::string("{\"coins\": ") + aside);
        EXPECT_EQ(reread("coins"), Record::Value(7.0));
        EXPECT_THAT(readText(file.string() + aside), testing::EndsWith(aside));
    }
    EXPECT_EQ(reread("coins"), Record::Value(7.0));
    // One problem for each damaged file; the read just above adds none.
    EXPECT_EQ(problems.size(), 2);

    // Such deep nesting would exhaust the stack of a parser that recurses without limit. With the
    // last good copy gone too, the key simply counts as absent.
    replaceFile(file, std::string(100'000, '['));
    std::filesystem::remove(file.string() + ".last-good");
    EXPECT_EQ(reread("coins"), std::nullopt);
}

TEST_F(RecordTest, ARefusedWriteIsLoggedAndTriedAgain) {
    // With a plain file in the folder's place, the record has nowhere to be written.
    replaceFile(file.parent_path(), "a file where the folder should be");
    Record record(storage, log);
    record.set("coins", 5.0);
    record.flush();
    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot save")));
    std::filesystem::remove(file.parent_path());
    // Nothing was set since the failure, so the record must still know that it has something to
    // save.
    record.flush();
    EXPECT_EQ(reread("coins"), Record::Value(5.0));
}

TEST_F(RecordTest, KilledAtAnyMomentItLeavesAWholeRecord) {
    save(0);
    // The kill comes after 500 microseconds in the first round and 5430 in the last, to hit
    // different moments of a save.
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = ::fork();
        // The child saves in an endless loop and so never goes on into the test's own code.
        if (writer == 0)
            for (double coins = 1;; ++coins) save(coins);
        ::usleep(500 + round * 170);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // Which balance is found depends on the moment of the kill; what counts is that there is
        // one.
        EXPECT_TRUE(reread("coins"));
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST(DamagedRecords, NeverGiveANegativeBalance) {
    // Keeps the text in memory and, when it fails the given check, reports it as absent.
    struct Memory : Storage {
        std::optional<std::string> read(const Check& isSound) override {
            return isSound(text) ? std::optional(text) : std::nullopt;
        }
        void write(const std::string& written) override { text = written; }
        std::string text;
    } memory;
    const std::string sound =
        R"({"coinPoint": 1250, "giftDay": null, "levelopen_2": true, "other": [1e300, -2, {"a": "\u00e9"}]})";
    const Log log([](const std::string& problem) { ADD_FAILURE() << problem; });
    Random random(2);
    for (int round = 0; round < 10'000; ++round) {
        memory.text = damaged(sound, random);
        Record record(memory, log);
        shell::Progress progress(record);
        // A balance that is missing or refused leaves the default of 1000, so this holds for
        // unreadable records too.
        ASSERT_GE(progress.coinPoint, 0) << memory.text;
        progress.storeobject();
    }
}

}  // namespace
}  // namespace platform
