/*
 * Fetches one address into a string with libcurl and turns a failure into a std::runtime_error.
 * Download first refuses special files, then runs a blocking transfer whose two callbacks share
 * one Transfer: Receive gathers the body and enforces the size limit, and ShouldAbort watches the
 * stop token. Either can end the transfer early, and Download then works out which error to throw.
 */
#include "platform/remote_config/download.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace sidestreet::platform {
namespace {

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool too_large = false;
    std::stop_token stop;
};

std::size_t Receive(char* data, std::size_t /*item_size*/, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // A body of exactly the limit still passes: with 65536 allowed and 65000 held, 536 more bytes
    // fit and 537 do not. Returning less than was delivered makes libcurl end the transfer.
    transfer.too_large = transfer.body.size() + count > transfer.limit;
    if (transfer.too_large) return 0;
    transfer.body.append(data, count);
    return count;
}

int ShouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->stop.stop_requested();
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_URLDECODE) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

/// libcurl reads local files without looking at the clock, so a pipe or a terminal would block it for good.
void RefuseSpecialFiles(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // An address that cannot be parsed here is left for the transfer itself to judge.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return;
    if (UrlPart(url.get(), CURLUPART_SCHEME) != "file") return;
    std::error_code error;
    if (!std::filesystem::is_regular_file(UrlPart(url.get(), CURLUPART_PATH), error)) {
        throw std::runtime_error("there is no such file");
    }
}

} // namespace

std::string Download(const std::string& url, const DownloadLimits& limits, std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) throw std::runtime_error("libcurl cannot start");
    RefuseSpecialFiles(url);

    Transfer transfer{.body = {}, .limit = limits.bytes, .stop = std::move(stop)};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"); // a server must not steer us to local files
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Without this an HTTP error page of status 400 or above would come back as the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which do not go well with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // ShouldAbort is called only while progress reporting is on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode result = curl_easy_perform(curl);
    // Looked at before the result, which would only speak of a failed write.
    if (transfer.too_large) throw std::runtime_error(fmt::format("the answer is larger than {} bytes", limits.bytes));
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    return std::move(transfer.body);
}

} // namespace sidestreet::platform
