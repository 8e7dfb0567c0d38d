/*
 * Counts calls in the "myRate" box and asks for a review once the count is due. Starting from an
 * empty box, three calls of rateThis store 1, 2 and 3, and the fourth opens the alert. The answer
 * arrives later through a callback, which writes the value that the next call reads.
 */
#include "shell/rate_prompt.h"

#include <ostream>

#include "engine/box_store.h"

namespace kestrune {
namespace {

constexpr std::string_view kCounterKey = "time";

// The counter climbs from kRestarted to kDue, and stays there until the player answers.
constexpr Box::Value kRestarted = 1;
constexpr Box::Value kDue = 3;
constexpr Box::Value kNeverAgain = 5;

constexpr int kOkButton = 1;
constexpr int kLaterButton = 2;

std::string reviewPage(const Platform& platform, const BuildSettings& settings) {
    // An empty id is replaced and reported on the console. Both ids are looked up whatever the
    // platform, so a build that lacks only the iOS one complains on Android too.
    const auto idOr = [&platform](const std::string& id, const char* standIn, const char* complaint) {
        if (!id.empty()) return id;
        platform.console << complaint << '\n';
        return std::string(standIn);
    };
    const std::string androidId = idOr(settings.androidPackageId, "NO_ANDROID_ID", "######## NO ANDROID ID");
    const std::string iosId = idOr(settings.iosAppId, "NO_IOS_ID", "######## NO IOs ID");

    if (platform.device.platformName() == "Android") {
        return "https://" + settings.googlePlayHost + "/store/apps/details?id=" + androidId;
    }
    return "itms-apps://" + settings.appStoreHost +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" + iosId;
}

// The callback holds `device` and `myRate` by reference, so both must outlive the alert; `page` is
// copied.
void ask(Device& device, Box& myRate, const std::string& page) {
    device.showAlert({.title = "Did you like this app?",
                      .message = "Give your opinion about it!",
                      .buttons = {"Ok", "Leave for later", "I don't want"},
                      .onAnswer = [&device, &myRate, page](int button) {
                          if (button == kOkButton) device.openUrl(page);
                          // "Leave for later" starts the count again at 1. Each other answer, "Ok"
                          // included, stores 5, which matches no branch of rateThis and so ends
                          // the asking.
                          myRate.keep(kCounterKey, button == kLaterButton ? kRestarted : kNeverAgain);
                      }});
}

}  // namespace

void rateThis(const Platform& platform, const BuildSettings& settings) {
    Box& myRate = platform.store.open("myRate");
    const std::optional<Box::Value> counter = myRate.read(kCounterKey);
    if (!counter) {
        // If the file is only out of reach for now, this must not undo a refusal that it holds.
        myRate.keep(kCounterKey, kRestarted, Write::IfAbsent);
    } else if (*counter >= kRestarted && *counter < kDue) {
        myRate.keep(kCounterKey, *counter + 1);
    } else if (*counter == kDue) {
        ask(platform.device, myRate, reviewPage(platform, settings));
    }
}

}  // namespace kestrune
