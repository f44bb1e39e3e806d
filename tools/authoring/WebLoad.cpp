/*
 * Downloads text with libcurl on a worker thread and reads and writes files directly. The download
 * task checks the worker once per frame, so the game loop keeps running, and the callback is
 * called from the task and not from the worker. Errors travel as exceptions.
 */
#include "authoring/WebLoad.h"

#include <curl/curl.h>

#include <fstream>
#include <future>

namespace {

constexpr long TimeoutSeconds = 30;

// curl may call this many times for one response. Returning any count other than the bytes
// received makes it abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

std::string Get(const std::string& url) {
    // Releases the handle on the throwing path as well.
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    std::string text;
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // Turns HTTP statuses of 400 and above into errors; otherwise the server's error page would be
    // returned as the text.
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    // This runs off the main thread, where curl's signal-based timeouts must not be used.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &text);
    const CURLcode result = curl_easy_perform(request.get());
    if (result != CURLE_OK) throw std::runtime_error(fmt::format("GET {} failed: {}", url, curl_easy_strerror(result)));
    return text;
}

}  // namespace

engine::Task WebLoad::Load(std::string path, Callback<std::string> action) {
    std::future<std::string> response = std::async(std::launch::async, Get, path);
    while (response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame{};
    // Rethrows here whatever Get threw on the worker, in which case the action is not called.
    action(response.get());
}

engine::Task WebLoad::LoadDown(std::string path, std::string path2, Callback<std::string, std::string> action) {
    const auto handOn = [path2 = std::move(path2), action = std::move(action)](std::string text) {
        action(std::move(text), path2);
    };
    return Load(std::move(path), Callback<std::string>::Unowned(handOn));
}

std::string WebLoad::Load(const std::filesystem::path& path) {
    const auto text = engine::ReadFile(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    return *text;
}

void WebLoad::CreatePath(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
}

void WebLoad::Save(std::string_view str, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings out write errors that buffering would hide until the file is closed. A
    // file that failed to open ends here too.
    if (!(file << str).flush()) throw std::runtime_error("cannot write " + path.string());
}
