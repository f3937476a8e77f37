// The HTTP client against a loopback server, the main thread pumping frames
// until each request has completed.
#include "engine/Net/Http.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Async/Async.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Storage/Files.hpp"
#include "tests/engine/Net/LoopbackServer.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace HttpTest {
namespace {

using namespace Engine;
using namespace Engine::Async;
using namespace Engine::Net;
using TestSupport::LoopbackServer;

using TestSupport::PumpUntil;
using TestSupport::PumpUntilCompleted;

// Result() rethrows what the task ended with. An E comes back as a copy; a task that succeeded, or
// failed with some other type, gives nullopt, so has_value() checks both the failure and its type.
// Call it on a completed task.
template <class E, class T>
std::optional<E> FaultOf(const Task<T>& task) {
    try {
        task.Result();
    } catch (const E& error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

// Lists one level only. Directory iteration has no set order, so the names are sorted to let tests
// compare the whole list with ==.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Repeatable bytes, so a handler and the test can each build the same body. The letters run a, h,
// o, v, c and repeat after 26, since 7 and 26 share no factor; a lost or shifted piece therefore
// shows up in a comparison, unless it is a multiple of 26 bytes long.
std::string Payload(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
    return bytes;
}

// Gives each test its own server, folder and note of the main thread. The tests start requests on
// the main thread and then step frames themselves, as nothing else drives the player loop here.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A peer that hangs up must not end the test process.
        std::signal(SIGPIPE, SIG_IGN);
        // A proxy in the environment must not see loopback requests.
        ::setenv("no_proxy", "127.0.0.1", 1);
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        // A fatal failure in SetUp skips the test body, so no test builds addresses from a port
        // that was never bound.
        ASSERT_TRUE(server.IsBound());
        mainThread = std::this_thread::get_id();
    }
    // Runs before the fixture's members are destroyed, so both resets happen while the server and
    // the folder still exist.
    void TearDown() override {
        Http::ResetForTests();
        AsyncSystems::ResetForTests();
    }

    // A body served in two parts: the first at once, the rest once the gate
    // opens. The length is announced. The server keeps its own copy of the
    // body: it may still be writing when the test's own copy is gone.
    void ServeInTwoParts(const std::string& path, const std::string& body, std::size_t firstPart,
                         TestSupport::Gate& gate) {
        auto shared = std::make_shared<const std::string>(body);
        // The gate is held by reference, so it has to come from server.NewGate(): the server owns
        // it and joins its thread before destroying it. The body is held through the shared
        // pointer instead.
        server.Server().Get(path, [shared, firstPart, &gate](const httplib::Request&,
                                                             httplib::Response& response) {
            response.set_content_provider(
                shared->size(), "application/octet-stream",
                [shared, firstPart, &gate](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    const std::string& body = *shared;
                    // The provider is called again with a growing offset until the announced
                    // length is sent. With 300 KB and a first part of 64 KB, the call at offset 0
                    // ends at 65536 without waiting; the call at 65536 waits for the gate and then
                    // sends up to 307200.
                    if (offset >= firstPart) gate.Wait();
                    const std::size_t end = offset < firstPart ? firstPart : body.size();
                    // The server asks for at most length bytes, and the write must not run over
                    // the first part either, so the smaller of the two counts.
                    sink.write(body.data() + offset, std::min(length, end - offset));
                    return true;
                });
        });
    }

    LoopbackServer server;
    TestSupport::TempFolder folder;
    std::thread::id mainThread;
};

// The request is taken by value so it lives in the coroutine's frame, while both pointers must
// outlive the returned task. If the request faults, co_await throws before anything is written and
// the fault passes to the returned task.
Task<> AwaitResponse(Task<HttpResponse> request, std::optional<HttpResponse>* out, std::thread::id* thread) {
    *out = co_await request;
    *thread = std::this_thread::get_id();
}

TEST_F(HttpTest, GetCompletesOnTheMainThreadOnALaterPumpWithTheBody) {
    server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("Hello, Tappel \xE2\x9C\x93", "text/plain; charset=utf-8");
    });

    std::optional<HttpResponse> response;
    std::thread::id resumedOn;
    Task<> observer = AwaitResponse(Http::Get(server.Url("/hello")), &response, &resumedOn);
    // Checked before any frame is stepped: however fast the loopback reply is, the completion has
    // to wait for a pump.
    EXPECT_FALSE(observer.IsCompleted()) << "never inside the call";
    ASSERT_TRUE(PumpUntilCompleted(observer));

    // Rethrows a fault from the coroutine, so a failed request shows its own error rather than
    // just an empty response.
    observer.Result();
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->Result, HttpResult::Success);
    EXPECT_TRUE(response->IsSuccess());
    EXPECT_EQ(response->StatusCode, 200);
    EXPECT_EQ(response->Text, "Hello, Tappel \xE2\x9C\x93");
    EXPECT_EQ(response->Error, "");
    EXPECT_FALSE(response->TimedOut);
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_EQ(Http::ActiveTransferCount(), 0u);
}

// Get reports these failures as a completed response rather than a fault, so each case can read
// Result() directly. The status is kept whenever headers arrived, even if the body was then
// refused.
TEST_F(HttpTest, FailuresAreReportedByKindWithTheirStatus) {
    server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such page", "text/plain");
    });
    server.Server().Get("/broken",
                        [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
    // set_content sends the length in the headers, so the limit can be applied before the body is
    // read.
    server.Server().Get("/large", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(Payload(4096), "application/octet-stream");
    });
    // A chunked reply announces no length, so here the limit can only be noticed by counting bytes
    // as they come in.
    server.Server().Get("/large-unannounced", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  // The offset grows by the bytes already sent: eight
                                                  // parts of 512 make 4096, then the stream is closed.
                                                  // With the limit of 1000, the second part already
                                                  // goes over it (1024).
                                                  if (offset >= 4096) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  const std::string part = Payload(512);
                                                  sink.write(part.data(), part.size());
                                                  return true;
                                              });
    });
    // The target is a local file, which must not be read by way of a redirect. The expected result
    // is the 302 itself with an empty body.
    server.Server().Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/hostname");
    });
    // Has to live until the loop below is done: it keeps the port bound, so no other process can
    // start listening there and answer.
    TestSupport::RefusingPort refusing;
    ASSERT_NE(refusing.Port(), 0);

    RequestOptions small;
    small.MaxBodyBytes = 1000;
    // Status 0 stands for no HTTP reply at all, as when the connection is refused.
    struct Case {
        std::string Name;
        std::string Url;
        RequestOptions Options;
        HttpResult Result;
        long Status;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {"404 keeps its body", server.Url("/missing"), {}, HttpResult::ProtocolError, 404, "no such page"},
        {"503", server.Url("/broken"), {}, HttpResult::ProtocolError, 503, ""},
        {"nothing listening", refusing.Url("/"), {}, HttpResult::ConnectionError, 0, ""},
        {"announced body over the limit", server.Url("/large"), small, HttpResult::DataProcessingError, 200,
         ""},
        {"streamed body over the limit", server.Url("/large-unannounced"), small,
         HttpResult::DataProcessingError, 200, ""},
        {"redirect to file://", server.Url("/to-file"), {}, HttpResult::ProtocolError, 302, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Task<HttpResponse> request = Http::Get(c.Url, c.Options);
        ASSERT_TRUE(PumpUntilCompleted(request));
        const HttpResponse response = request.Result();
        EXPECT_EQ(response.Result, c.Result) << response.Error;
        EXPECT_EQ(response.StatusCode, c.Status);
        EXPECT_EQ(response.Text, c.Text);
        // Holds for every row, the 404 with a readable body included: Text carries what the server
        // said and Error says why the request failed.
        EXPECT_FALSE(response.Error.empty());
        EXPECT_FALSE(response.TimedOut);
    }
}

// The test never opens this gate. The server's destructor does, which lets the waiting handler
// return so that the server thread can be joined.
TEST_F(HttpTest, ASlowServerEndsInATimeOut) {
    TestSupport::Gate& never = server.NewGate();
    server.Server().Get("/slow", [&never](const httplib::Request&, httplib::Response& response) {
        never.Wait();
        response.set_content("too late", "text/plain");
    });

    RequestOptions options;
    options.Timeout = std::chrono::milliseconds(200);
    Task<HttpResponse> request = Http::Get(server.Url("/slow"), options);
    ASSERT_TRUE(PumpUntilCompleted(request));

    const HttpResponse response = request.Result();
    EXPECT_EQ(response.Result, HttpResult::ConnectionError);
    EXPECT_TRUE(response.TimedOut);
    // No headers came before the limit, so there is no status to report.
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_NE(response.Error.find("timed out"), std::string::npos) << response.Error;

    // A download times out as a fault that says so.
    Task<> download = Http::Download(server.Url("/slow"), folder / "slow.bin", {}, options);
    ASSERT_TRUE(PumpUntilCompleted(download));
    const auto fault = FaultOf<HttpRequestException>(download);
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->TimedOut());
    EXPECT_EQ(fault->Result(), HttpResult::ConnectionError);
    // Neither the destination nor a partial file may remain after the time out.
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

TEST_F(HttpTest, ATricklingServerFailsAsStalledLongBeforeItsTimeOut) {
    // A stall is a rate well under 1 KB/s kept up for about 20 s, by default.
    for (const RequestOptions& defaults : {Http::DefaultOptions(), Http::DefaultDownloadOptions()}) {
        EXPECT_GT(defaults.StallBytesPerSecond, 0);
        EXPECT_LT(defaults.StallBytesPerSecond, 1024);
        EXPECT_EQ(defaults.StallTime, std::chrono::seconds(20));
    }
    // One byte every 100 ms, for far longer than the test waits.
    server.Server().Get("/trickle", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  // 600 bytes at 100 ms each last about 60 s, while
                                                  // PumpUntil gives up after 20 s, so waiting for the
                                                  // whole body would fail the test.
                                                  if (offset >= 600) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                                  // Passing on the result of the write lets the server
                                                  // end the stream once the client has hung up,
                                                  // instead of sleeping through the remaining bytes.
                                                  return sink.write("x", 1);
                                              });
    });
    RequestOptions options;
    // Longer than the pump's 20 s, so the overall time out cannot be what ends the request; the
    // stall rule has to.
    options.Timeout = std::chrono::seconds(60);
    options.StallTime = std::chrono::seconds(1);
    // The server sends about 10 bytes per second, well under this rate, so the stall is reached
    // after roughly one second.
    options.StallBytesPerSecond = 100;

    Task<HttpResponse> request = Http::Get(server.Url("/trickle"), options);
    ASSERT_TRUE(PumpUntilCompleted(request));
    const HttpResponse response = request.Result();
    EXPECT_EQ(response.Result, HttpResult::ConnectionError);
    // A stall counts as a time out too. The message is what tells the two apart: "too slow" here,
    // "timed out" when the whole limit has passed.
    EXPECT_TRUE(response.TimedOut);
    EXPECT_NE(response.Error.find("too slow"), std::string::npos) << response.Error;

    Task<> download = Http::Download(server.Url("/trickle"), folder / "trickle.bin", {}, options);
    ASSERT_TRUE(PumpUntilCompleted(download));
    const auto fault = FaultOf<HttpRequestException>(download);
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->TimedOut());
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

TEST_F(HttpTest, AReplyThatIsNotHttpIsReportedAsSuch) {
    // Plain text without an HTTP status line, sent once the request has arrived, after which the
    // connection is closed.
    TestSupport::RawReplyServer raw("SSH-2.0-OpenSSH_9.2\r\nnot a web server\r\n");
    ASSERT_NE(raw.Port(), 0);
    Task<HttpResponse> request = Http::Get(raw.Url("/"));
    ASSERT_TRUE(PumpUntilCompleted(request));
    const HttpResponse response = request.Result();
    EXPECT_EQ(response.Result, HttpResult::ProtocolError);
    EXPECT_NE(response.Error.find("not HTTP"), std::string::npos) << response.Error;
    // The first letter is left out so that both "Redirect" and "redirect" would be found. The
    // error must not blame a redirect when the reply was simply not HTTP.
    EXPECT_EQ(response.Error.find("edirect"), std::string::npos) << response.Error;
}

// Two kinds of refusal: a well-formed address with another scheme gives NotSupportedException, and
// text that is no absolute address gives ArgumentException. The upper-case FILE row shows that the
// scheme is compared without regard to case.
TEST_F(HttpTest, OnlyHttpAndHttpsAddressesAreFetched) {
    const std::string secret = Payload(16);
    struct Case {
        std::string Url;
        bool Unsupported;  // else not an address at all
    };
    const std::vector<Case> cases = {
        {"file:///etc/hostname", true},
        {"ftp://127.0.0.1/archive.zip", true},
        {"FILE:///etc/passwd", true},
        {"/relative/path", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        Task<HttpResponse> request = Http::Get(c.Url);
        Task<> download = Http::Download(c.Url, folder / "out.bin");
        // No frame has been stepped yet, so the fault must already be set when the call returns.
        ASSERT_TRUE(request.IsFaulted()) << "refused inside the call";
        ASSERT_TRUE(download.IsFaulted());
        if (c.Unsupported) {
            EXPECT_TRUE(FaultOf<NotSupportedException>(request).has_value());
            EXPECT_TRUE(FaultOf<NotSupportedException>(download).has_value());
        } else {
            EXPECT_TRUE(FaultOf<ArgumentException>(request).has_value());
            EXPECT_TRUE(FaultOf<ArgumentException>(download).has_value());
        }
    }
    // A download needs a file to write.
    EXPECT_TRUE(FaultOf<ArgumentException>(Http::Download(server.Url("/x"), folder.Path() / "")).has_value());
    // None of the refused calls above may have started a transfer or created a file.
    EXPECT_EQ(Http::ActiveTransferCount(), 0u);
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());

    // The message names the address without its query, which may hold secrets.
    const auto fault = FaultOf<NotSupportedException>(Http::Get("gopher://host/x?token=" + secret));
    ASSERT_TRUE(fault.has_value());
    // Compared as a whole, so any trace of the query in the message fails the test.
    EXPECT_EQ(std::string(fault->what()),
              "Only http and https addresses are fetched, not gopher: 'gopher://host/x'");
}

// Records each progress report with the thread it came on and whether the awaiting coroutine had
// already resumed. The callback and AwaitDownload both keep a pointer to the log, so it must
// outlive the download.
struct ProgressLog {
    struct Report {
        std::int64_t Received;
        std::int64_t Total;
        std::thread::id Thread;
        bool AfterCompletion;
    };
    std::vector<Report> Reports;
    bool Completed = false;

    ProgressCallback Callback() {
        return [this](std::int64_t received, std::int64_t total) {
            // Completed is read at the moment of the report, so a report that comes late is marked
            // as such and can be told apart afterwards.
            Reports.push_back({received, total, std::this_thread::get_id(), Completed});
        };
    }
};

// Sets the flag just after the download resumes its awaiter. If the download faults or is
// cancelled, co_await throws and the flag stays false.
Task<> AwaitDownload(Task<> download, ProgressLog* log) {
    co_await download;
    log->Completed = true;
}

TEST_F(HttpTest, ADownloadReportsProgressInOrderAndAppearsOnlyWhenComplete) {
    const std::string body = Payload(300 * 1024);
    TestSupport::Gate& rest = server.NewGate();
    ServeInTwoParts("/archive.zip", body, 64 * 1024, rest);
    const auto target = folder / "data" / "Blueprints_v1.zip";

    ProgressLog log;
    Task<> download = AwaitDownload(Http::Download(server.Url("/archive.zip"), target, log.Callback()), &log);
    // A first report proves that some of the body has arrived, while the closed gate guarantees
    // that the rest has not. The checks below therefore see a download that is truly half done.
    ASSERT_TRUE(PumpUntil([&] { return !log.Reports.empty(); }));
    EXPECT_FALSE(std::filesystem::exists(target)) << "no part of the file at its destination";
    EXPECT_FALSE(download.IsCompleted());

    rest.Open();
    ASSERT_TRUE(PumpUntilCompleted(download));
    download.Result();

    ASSERT_TRUE(Storage::Files::Exists(target));
    EXPECT_EQ(Storage::Files::ReadAllText(target), body);
    // The destination's folder holds the finished file alone, so no temporary file is left beside
    // it.
    EXPECT_EQ(FolderEntries(target.parent_path()), std::vector<std::string>{"Blueprints_v1.zip"});

    ASSERT_FALSE(log.Reports.empty());
    const auto size = static_cast<std::int64_t>(body.size());
    // Starting at 0 with a strict comparison means that the first report must already count some
    // bytes and that no amount is reported twice. The number of reports is left open, as it
    // depends on timing.
    std::int64_t previous = 0;
    for (const auto& report : log.Reports) {
        EXPECT_EQ(report.Thread, mainThread);
        EXPECT_FALSE(report.AfterCompletion);
        EXPECT_EQ(report.Total, size);
        EXPECT_GT(report.Received, previous) << "in order, each newer than the last";
        previous = report.Received;
    }
    // The last report must reach the full size, so a progress bar driven by it ends at 100%.
    EXPECT_EQ(log.Reports.back().Received, size);
}

TEST_F(HttpTest, ADownloadOfUnannouncedLengthReportsAnUnknownTotal) {
    server.Server().Get("/stream", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  // Three parts of 1000 bytes, then the end. The
                                                  // client learns the size only when the stream
                                                  // closes.
                                                  if (offset >= 3000) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  const std::string part = Payload(1000);
                                                  sink.write(part.data(), part.size());
                                                  return true;
                                              });
    });
    // Unlike the stream, this reply announces its length, which is 0. Its total is therefore known
    // and must be 0, not UnknownTotal.
    server.Server().Get("/empty", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("", "application/octet-stream");
    });

    ProgressLog streamed;
    Task<> first = Http::Download(server.Url("/stream"), folder / "stream.bin", streamed.Callback());
    ProgressLog empty;
    Task<> second = Http::Download(server.Url("/empty"), folder / "empty.bin", empty.Callback());
    // Both downloads run at the same time. Each log is declared before its task, so it is
    // destroyed after it.
    ASSERT_TRUE(PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    first.Result();
    second.Result();

    ASSERT_FALSE(streamed.Reports.empty());
    EXPECT_EQ(streamed.Reports.back().Received, 3000);
    EXPECT_EQ(streamed.Reports.back().Total, UnknownTotal);
    EXPECT_EQ(Storage::Files::ReadAllText(folder / "stream.bin").size(), 3000u);

    // An empty body still gives one report, 0 of 0, so a caller that waits for progress hears
    // something. The empty file is created as well.
    ASSERT_EQ(empty.Reports.size(), 1u);
    EXPECT_EQ(empty.Reports[0].Received, 0);
    EXPECT_EQ(empty.Reports[0].Total, 0);
    EXPECT_TRUE(Storage::Files::Exists(folder / "empty.bin"));
    EXPECT_EQ(Storage::Files::ReadAllText(folder / "empty.bin"), "");
}

// Unlike Get, a failed download faults its task, and the exception carries the kind and the
// status. The three cases fail at different points: in the middle of the body, at the status, and
// at the size limit.
TEST_F(HttpTest, AFailedDownloadFaultsAndLeavesTheDestinationAsItWas) {
    // Announces 10000 bytes, sends 4000 and breaks off. The headers did arrive, so the expected
    // status is 200 although the result is a connection error.
    server.Server().Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(10000, "application/octet-stream",
                                      [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          const std::string part = Payload(4000);
                                          sink.write(part.data(), part.size());
                                          return false;  // the connection drops mid-body
                                      });
    });
    server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such archive", "text/plain");
    });
    server.Server().Get("/large", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(Payload(8000), "application/octet-stream");
    });

    // Starts from the download defaults so that the limit is the one thing changed; 5000 is below
    // the 8000 bytes that /large sends.
    RequestOptions small = Http::DefaultDownloadOptions();
    small.MaxBodyBytes = 5000;
    struct Case {
        std::string Path;
        RequestOptions Options;
        HttpResult Result;
        long Status;
    };
    const std::vector<Case> cases = {
        {"/cut", Http::DefaultDownloadOptions(), HttpResult::ConnectionError, 200},
        {"/missing", Http::DefaultDownloadOptions(), HttpResult::ProtocolError, 404},
        {"/large", small, HttpResult::DataProcessingError, 200},
    };
    const auto target = folder / "archive.zip";
    // With an older file in place, the test can tell a destination left alone from one that was
    // truncated, replaced or deleted. The cases share it, so each also starts from what the one
    // before left behind.
    Storage::Files::WriteAllText(target, "the archive from before");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        ProgressLog log;
        Task<> download = Http::Download(server.Url(c.Path), target, log.Callback(), c.Options);
        ASSERT_TRUE(PumpUntilCompleted(download));
        ASSERT_TRUE(download.IsFaulted());
        const auto fault = FaultOf<HttpRequestException>(download);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->Result(), c.Result) << fault->what();
        EXPECT_EQ(fault->StatusCode(), c.Status);
        // The message must name the full address, so a failure in a log can be traced to its
        // download.
        EXPECT_NE(std::string(fault->what()).find(server.Url(c.Path)), std::string::npos) << fault->what();
        EXPECT_EQ(Storage::Files::ReadAllText(target), "the archive from before");
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"archive.zip"})
            << "no partial file left";
    }
}

// The gate stays shut during the whole test, so the transfer cannot finish by itself and only the
// cancellation can end it.
TEST_F(HttpTest, CancellingADownloadAbortsItAndLeavesNoFile) {
    const std::string body = Payload(200 * 1024);
    TestSupport::Gate& rest = server.NewGate();
    ServeInTwoParts("/archive.zip", body, 32 * 1024, rest);
    const auto target = folder / "archive.zip";

    CancellationTokenSource cancellation;
    ProgressLog log;
    Task<> download =
        Http::Download(server.Url("/archive.zip"), target, log.Callback(), cancellation.Token());
    ASSERT_TRUE(PumpUntil([&] { return !log.Reports.empty(); }));
    // Makes the later count of 0 meaningful: one transfer was running before the cancellation.
    ASSERT_EQ(Http::ActiveTransferCount(), 1u);

    cancellation.Cancel();
    // Taken after Cancel() and before the next frame, so any report delivered by the frames pumped
    // below would raise the count and fail the check.
    const std::size_t reportsAtCancel = log.Reports.size();
    ASSERT_TRUE(PumpUntilCompleted(download));
    EXPECT_TRUE(download.IsCanceled());
    EXPECT_EQ(Http::ActiveTransferCount(), 0u) << "the transfer itself was aborted";
    EXPECT_EQ(log.Reports.size(), reportsAtCancel) << "no progress after cancelling";
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());

    // A token cancelled before the call ends the task inside it.
    Task<HttpResponse> late = Http::Get(server.Url("/archive.zip"), cancellation.Token());
    // Checked without pumping: the token was cancelled above, so the task must come back already
    // cancelled.
    EXPECT_TRUE(late.IsCanceled());
}

TEST_F(HttpTest, QuittingAbortsTheTransfersStillRunning) {
    const std::string body = Payload(100 * 1024);
    TestSupport::Gate& rest = server.NewGate();
    ServeInTwoParts("/archive.zip", body, 16 * 1024, rest);
    ProgressLog log;
    Task<> download = Http::Download(server.Url("/archive.zip"), folder / "archive.zip", log.Callback());
    ASSERT_TRUE(PumpUntil([&] { return !log.Reports.empty(); }));

    // No frame is stepped between this call and the checks, so Shutdown itself has to abort the
    // transfer and remove the partial file before it returns.
    PlayerLoop::Main().Shutdown();
    EXPECT_EQ(Http::ActiveTransferCount(), 0u);
    EXPECT_TRUE(FolderEntries(folder.Path()).empty()) << "the partial file is gone";
    // The main loop is shared by all tests in the process, so it is reset here after the shutdown
    // for whatever uses it next.
    PlayerLoop::Main().Reset();
}

TEST_F(HttpTest, GetBytesSharesOneTransferPerAddressWhileItRuns) {
    const std::string image = Payload(2048);
    // Atomic because the handler counts on a server thread while the test reads on the main
    // thread.
    std::atomic<int> hits{0};
    TestSupport::Gate& release = server.NewGate();
    server.Server().Get("/icon.png", [&](const httplib::Request&, httplib::Response& response) {
        ++hits;
        release.Wait();
        response.set_content(image, "image/png");
    });

    Task<HttpResponse> first = Http::GetBytes(server.Url("/icon.png"));
    // The gate holds the handler, so the first request cannot have completed when this call is
    // made and the two are sure to overlap.
    Task<HttpResponse> second = Http::GetBytes(server.Url("/icon.png"));
    ASSERT_TRUE(PumpUntil([&] { return hits.load() == 1; }));
    release.Open();
    ASSERT_TRUE(PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));

    // Counted again after both have completed: a second transfer might reach the server only after
    // the wait above has seen the first hit.
    EXPECT_EQ(hits.load(), 1);
    const HttpResponse a = first.Result();
    const HttpResponse b = second.Result();
    EXPECT_TRUE(a.IsSuccess());
    EXPECT_EQ(a.Text, image);
    EXPECT_EQ(b.Text, image);
    ASSERT_EQ(a.Bytes().size(), image.size());
    // Bytes() gives the same body as unsigned bytes; index 1 holds 'h', from 'a' + 7.
    EXPECT_EQ(a.Bytes()[1], static_cast<std::uint8_t>(image[1]));

    // Once it has completed, the next call fetches again.
    Task<HttpResponse> third = Http::GetBytes(server.Url("/icon.png"));
    // The gate is still open from before, so this handler does not wait. The second hit shows that
    // calls share a running transfer and that a finished response is not kept as a cache.
    ASSERT_TRUE(PumpUntilCompleted(third));
    EXPECT_EQ(hits.load(), 2);
    EXPECT_EQ(third.Result().Text, image);
}

}  // namespace
}  // namespace HttpTest
