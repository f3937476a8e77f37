/*
 * Checks what LogService writes by reading back the records that a headless engine's console has
 * captured. Most tests create the engine first, call a method of the service, and compare the
 * level and text of the records in order. The last test reaches the service through the container
 * instead, to see its start-up message written once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace LogServiceTest {
namespace {

using Engine::ConsoleLevel;
using Engine::ConsoleRecord;
using Tarnwell::Scripts::Utilities::ILogService;
using Tarnwell::Scripts::Utilities::LogLevel;
using Tarnwell::Scripts::Utilities::LogService;

TEST(LogService, EachLevelWritesToItsOutputAndExceptionWritesNothing) {
    // A local engine gives each test its own console, so whole record lists can be compared. It is
    // declared before the service and therefore outlives it.
    Engine::Testing::HeadlessEngine engine;
    LogService log;
    log.Log("plain");
    log.Log("warned", LogLevel::WARNING);
    log.Log("failed", LogLevel::ERROR);
    // Accepted without an exception but leaves no record: the expected list goes straight from
    // "failed" to "w".
    log.Log("x", LogLevel::EXCEPTION);
    log.Warning("w");
    log.Error("e");
    // Comparing the full list checks the order too, and fails on any extra record.
    EXPECT_EQ(engine.Console().Records(), (std::vector<ConsoleRecord>{{ConsoleLevel::Log, "plain", ""},
                                                                      {ConsoleLevel::Warning, "warned", ""},
                                                                      {ConsoleLevel::Error, "failed", ""},
                                                                      {ConsoleLevel::Warning, "w", ""},
                                                                      {ConsoleLevel::Error, "e", ""}}));
}

TEST(LogService, LevelsOutsideTheEnumerationAreRefusedNamingTheParameter) {
    Engine::Testing::HeadlessEngine engine;
    LogService log;
    // The cast forces numbers that name no level. 0 is among them, so a zero-initialised level is
    // refused and not taken as a plain log.
    for (int level : {0, 5, -1}) {
        try {
            log.Log("x", static_cast<LogLevel>(level));
            ADD_FAILURE() << "level " << level << " was accepted";
        } catch (const Engine::ArgumentOutOfRangeException& error) {
            const std::string message = error.what();
            // Only the parts that matter are searched for, the parameter's name and the refused
            // number, so the wording around them may change.
            EXPECT_NE(message.find("'logLevel'"), std::string::npos) << message;
            EXPECT_NE(message.find("Actual value was " + std::to_string(level)), std::string::npos)
                << message;
        }
    }
    // The level is checked before anything is written, so a refused call leaves no partial record.
    EXPECT_TRUE(engine.Console().Records().empty());
}

TEST(LogService, ColouredLinesCarryTheTruncatedChannelBytes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::optional<Engine::Color> colour;
        std::string tag;
    };
    // A channel is multiplied by 255, cut toward zero, and reduced to its low byte; it is not
    // clamped to the range 0 to 1. So 1.5 gives 382, which is 0x17E, and shows as 7E, not FF. In
    // the last row 1e30 is too large to convert and gives 0, while 0.0039 gives 0.99, which is cut
    // to 0.
    const std::vector<Case> cases{
        {std::nullopt, "FFFFFF"},                       // white when none is given
        {Engine::Color(0, 1, 0), "00FF00"},             // the success green
        {Engine::Color(0.5f, 1.5f, -0.5f), "7F7E81"},   // 127; 382 -> 0x7E; -127 -> 0x81
        {Engine::Color(2.0f, 0.999f, 0.0f), "FEFE00"},  // 510 -> 0xFE; 254.7 cut to 254
        {Engine::Color(nan, inf, -inf), "000000"},      // no byte for these: 0, never undefined
        {Engine::Color(1e30f, -1e30f, 0.0039f), "000000"},
    };
    for (const Case& c : cases) {
        // A new engine for each colour keeps the console down to the single record of that case.
        Engine::Testing::HeadlessEngine engine;
        LogService().LogWithColor("Saved LD-X", c.colour);
        EXPECT_EQ(engine.Console().Records(),
                  (std::vector<ConsoleRecord>{
                      {ConsoleLevel::Log, "<color=#" + c.tag + ">Saved LD-X</color>", ""}}));
    }
}

TEST(LogService, ExceptionWithMessageWritesTheMessageThenTheException) {
    Engine::Testing::HeadlessEngine engine;
    LogService log;
    // With a message given, the call writes two records, the message first. The call below has
    // none and writes one, which makes three.
    log.Exception(Engine::InvalidOperationException("broken"), "while saving");
    log.Exception(std::runtime_error("plain"));
    const auto records = engine.Console().Records();
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (ConsoleRecord{ConsoleLevel::Error, "while saving", ""}));
    EXPECT_EQ(records[1].Level, ConsoleLevel::Error);
    // Only the type name and the text are looked for, so other details may surround them in the
    // record.
    EXPECT_NE(records[1].Message.find("InvalidOperationException"), std::string::npos);
    EXPECT_NE(records[1].Message.find("broken"), std::string::npos);
    EXPECT_NE(records[2].Message.find("plain"), std::string::npos);
}

TEST(LogService, TheContainerCallsItsInjectionHookOnce) {
    Engine::Testing::HeadlessEngine engine;
    // Declared before the container variable so that it still exists when that variable is
    // destroyed.
    Engine::Reflection::TypeRegistry registry;
    auto container = Engine::DI::DiContainer::Create(registry);
    // One shared instance, made without waiting for a request. Start and the later Resolve must
    // therefore lead to a single init message between them.
    container->Bind<ILogService>().To<LogService>().AsSingle().NonLazy();
    container->Start();
    container->Resolve<ILogService>();
    EXPECT_EQ(engine.Console().Messages(), (std::vector<std::string>{"--Init Log service!--"}));
    container->End();
}

}  // namespace
}  // namespace LogServiceTest
