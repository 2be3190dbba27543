// Links go to the opener as one argument, started directly: no shell ever sees the URL.
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/device/Device.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// Replaces the system's URL opener with a small script that records its arguments, so the tests
// open no browser and can see exactly what a started program receives.
class OpenUrl : public ::testing::Test {
protected:
    void SetUp() override {
        // The stand-in opener writes each argument it receives followed by a NUL byte.
        const std::filesystem::path script = content.root() / "opener.sh";
        // printf repeats its format for each argument, and the quoted "$@" keeps arguments whole.
        // The redirect truncates the file, so it holds the latest run only.
        content.write("opener.sh", "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + argsFile().string() + "'\n");
        // The script is started directly as a program, so it needs the execute permission.
        ASSERT_EQ(chmod(script.c_str(), 0755), 0);
        device = &engine.addModule(std::make_unique<host::Device>(engine));
        device->setUrlOpener(script.string());
    }
    std::filesystem::path argsFile() const { return content.root() / "args"; }
    std::vector<std::string> argsReceived() const {
        std::ifstream in(argsFile(), std::ios::binary);
        std::vector<std::string> args;
        // Splits on the NUL that the script writes after each argument. One argument gives one
        // element, with spaces and newlines kept; a missing file gives an empty list.
        for (std::string a; std::getline(in, a, '\0');)
            args.push_back(a);
        return args;
    }
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    host::Device* device = nullptr;
};

TEST_F(OpenUrl, QuotesSpacesAndSemicolonsArriveAsOneUntouchedArgument) {
    // Two of the URLs below would create this file if a shell expanded them.
    const std::string canary = (content.root() / "shell-ran").string();
    const std::string urls[] = {
        "https://example.test/store?id=com.truck.game&ref=menu",
        "https://example.test/a b\"c'd;e|f&g",
        "x'; touch " + canary + "; echo '",
        "$(touch " + canary + ")`touch " + canary + "`",
        "mailto:a@example.test?subject=-x --y",
    };
    for (const std::string& url : urls) {
        // Removes the previous result so that an old file cannot satisfy the comparison.
        std::filesystem::remove(argsFile());
        ASSERT_TRUE(device->openURL(url)) << url;
        // The opener runs as a separate process, so its output can be read only after this wait,
        // which returns how many openers it collected.
        EXPECT_EQ(device->waitForOpeners(), 1);
        EXPECT_EQ(argsReceived(), std::vector<std::string>{url});
    }
    EXPECT_FALSE(std::filesystem::exists(canary)) << "a shell interpreted a URL";
}

TEST_F(OpenUrl, EmptyAndMalformedUrlsAreLoggedAndNothingStarts) {
    host::LogCapture log;
    EXPECT_FALSE(device->openURL(""));
    EXPECT_EQ(device->waitForOpeners(), 0);
    EXPECT_TRUE(log.contains("openURL: empty URL ignored"));
    EXPECT_FALSE(std::filesystem::exists(argsFile()));
    // The explicit length keeps the NUL, at index 21, inside the string. Built from the literal
    // alone, the string would end there and be an ordinary URL.
    EXPECT_FALSE(device->openURL(std::string("https://example.test/\0rest", 25)));
    EXPECT_TRUE(log.contains("NUL byte"));
    // A leading dash would make the opener read the text as an option.
    EXPECT_FALSE(device->openURL("--help"));
    EXPECT_TRUE(log.contains("starts with '-'"));
    EXPECT_EQ(device->waitForOpeners(), 0);
    EXPECT_FALSE(std::filesystem::exists(argsFile()));
}

TEST_F(OpenUrl, AMissingOpenerIsAnErrorNotACrash) {
    device->setUrlOpener("no-such-opener-program");
    host::LogCapture log;
    // A failed start is reported by the call itself, not by a later wait.
    EXPECT_FALSE(device->openURL("https://example.test/"));
    EXPECT_TRUE(log.contains("openURL: cannot start 'no-such-opener-program'"));
}

TEST_F(OpenUrl, FinishedOpenersAreReapedWithoutWaiting) {
    ASSERT_TRUE(device->openURL("https://example.test/1"));
    ASSERT_TRUE(device->openURL("https://example.test/2"));
    // Frames reap without blocking; the explicit wait collects whatever is left.
    engine.runFrames(3);
    // How many the frames have already collected depends on process timing, so 0, 1 and 2 are all
    // valid here. The second wait must find none.
    EXPECT_LE(device->waitForOpeners(), 2);
    EXPECT_EQ(device->waitForOpeners(), 0);
}

} // namespace
