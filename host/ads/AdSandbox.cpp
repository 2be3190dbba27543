/*
 * Simulates advert networks inside the engine. Each SandboxAd enrols under an id; its load
 * requests and opening notices wait in m_pending until frameBegin delivers them as callbacks,
 * while an AdPresenter shows what is on screen. At most one full-screen advert is open at a time,
 * tracked by id in m_fullScreen, with 0 for none. Since a callback may destroy adverts, the
 * sandbox keeps ids and resolves them through live just before use.
 */
#include "host/ads/AdSandbox.h"

#include "host/ads/UiAdPresenter.h"
#include "host/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace host {

const char* adNetworkName(AdNetworkKind network) {
    switch (network) {
    case AdNetworkKind::Primary:
        return "primary";
    case AdNetworkKind::Video:
        return "video";
    case AdNetworkKind::Audience:
        return "audience";
    }
    return "?";
}

const char* adFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::RewardedVideo:
        return "rewarded video";
    }
    return "?";
}

// Splits a setting at its first dot and first equals sign: "video.fill=0.5" gives network video,
// key fill and value 0.5. On failure config is unchanged, and the reason is written if error is
// not null.
bool applyAdSandboxSetting(AdSandboxConfig& config, const std::string& setting, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "ad sandbox setting '" + setting + "': " + why;
        return false;
    };
    const auto eq = setting.find('=');
    const auto dot = setting.find('.');
    // The dot has to come before the equals sign, so "fill=0.5" is refused although it contains
    // both.
    if (eq == std::string::npos || dot == std::string::npos || dot > eq)
        return fail("expected <network>.<fill|delay>=<number>, network one of primary, video, audience");
    const std::string network = setting.substr(0, dot);
    const std::string key = setting.substr(dot + 1, eq - dot - 1);
    const std::string text = setting.substr(eq + 1);
    AdFill* target = network == "primary"    ? &config.primary
                     : network == "video"    ? &config.video
                     : network == "audience" ? &config.audience
                                             : nullptr;
    if (!target) return fail("unknown network '" + network + "' (primary, video or audience)");
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "0.5s"; the finite check refuses "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return fail("'" + text + "' is not a number");
    if (key == "fill") {
        if (value < 0 || value > 1) return fail("fill must lie between 0 and 1");
        target->fill = value;
    } else if (key == "delay") {
        if (value < 0) return fail("delay must not be negative");
        target->loadDelay = value;
    } else {
        return fail("unknown key '" + key + "' (fill or delay)");
    }
    return true;
}

namespace {

std::string describe(const AdView& view) {
    return std::string(adNetworkName(view.network)) + " " + adFormatName(view.format) + " '" + view.unitId +
           "'";
}

/// Headless presentation: one log line per change of what would be on screen.
class LogPresenter final : public AdPresenter {
public:
    void fullScreenOpened(const AdView& view, float countdown) override {
        std::string line = "ad sandbox: showing full-screen " + describe(view);
        if (countdown > 0) line += " (closable as watched after " + std::to_string(countdown) + " s)";
        logInfo(line);
    }
    void fullScreenClosed(const AdView& view) override { logInfo("ad sandbox: closed " + describe(view)); }
    void bannerShown(std::uint64_t, const AdView& view, const AdStrip& strip) override {
        logInfo("ad sandbox: banner " + describe(view) + " at " + strip.anchor + " (" +
                std::to_string(strip.width) + "x" + std::to_string(strip.height) + ")");
    }
    void bannerHidden(std::uint64_t) override {}
};

} // namespace

// enrol stores this object's address in the sandbox, where it stays until retire withdraws it, so
// the sandbox must outlive the advert.
SandboxAd::SandboxAd(AdSandbox& sandbox, AdNetworkKind network, AdFormat format, std::string unitId)
    : m_sandbox(sandbox), m_view{network, format, std::move(unitId)}, m_id(sandbox.enrol(*this)) {}

SandboxAd::~SandboxAd() {
    retire();
}

// Takes the advert out of the sandbox for good; later load, present and strip requests are
// ignored. The flag makes a second call harmless, which the destructor relies on after an explicit
// retire.
void SandboxAd::retire() {
    if (m_retired) return;
    m_retired = true;
    m_loaded = false;
    m_sandbox.withdraw(*this);
}

void SandboxAd::requestLoad() {
    if (!m_retired) m_sandbox.queueLoad(*this);
}

bool SandboxAd::loadPending() const {
    return std::any_of(
        m_sandbox.m_pending.begin(), m_sandbox.m_pending.end(),
        [&](const AdSandbox::Pending& p) { return p.id == m_id && p.notice == AdSandbox::Notice::LoadDone; });
}

bool SandboxAd::present() {
    return !m_retired && m_sandbox.openFullScreen(*this);
}

void SandboxAd::showStrip(const AdStrip& strip) {
    if (!m_retired) m_sandbox.showBanner(*this, strip);
}

void SandboxAd::hideStrip() {
    m_sandbox.hideBanner(*this);
}

AdSandbox::AdSandbox(Engine& engine, AdSandboxConfig config)
    : m_engine(engine), m_config(config), m_random(config.seed),
      m_presenter(std::make_unique<LogPresenter>()) {}

AdSandbox::~AdSandbox() {
    // Services own adverts that withdraw from the tables below as they go.
    m_posted.clear();
    m_services.clear();
}

AdSandbox& AdSandbox::of(Engine& engine) {
    if (auto* existing = engine.module<AdSandbox>()) return *existing;
    return engine.addModule(std::make_unique<AdSandbox>(engine));
}

// config takes effect only when this call creates the sandbox; one that already exists keeps its
// own. The presenter is replaced in both cases if window is set.
AdSandbox& AdSandbox::install(Engine& engine, const AdSandboxConfig& config, bool window) {
    AdSandbox* sandbox = engine.module<AdSandbox>();
    if (!sandbox) sandbox = &engine.addModule(std::make_unique<AdSandbox>(engine, config));
    if (window) sandbox->setPresenter(std::make_unique<UiAdPresenter>(*sandbox));
    return *sandbox;
}

void AdSandbox::setFill(AdNetworkKind network, AdFill fill) {
    switch (network) {
    case AdNetworkKind::Primary:
        m_config.primary = fill;
        break;
    case AdNetworkKind::Video:
        m_config.video = fill;
        break;
    case AdNetworkKind::Audience:
        m_config.audience = fill;
        break;
    }
}

void AdSandbox::setPresenter(std::unique_ptr<AdPresenter> presenter) {
    // Null falls back to the log, so m_presenter is always set and the other methods use it
    // without a check.
    m_presenter = presenter ? std::move(presenter) : std::make_unique<LogPresenter>();
}

const AdFill& AdSandbox::fillOf(AdNetworkKind network) const {
    switch (network) {
    case AdNetworkKind::Primary:
        return m_config.primary;
    case AdNetworkKind::Video:
        return m_config.video;
    case AdNetworkKind::Audience:
        break;
    }
    return m_config.audience;
}

// Ids come from a rising counter and are not handed out twice, so a stale id finds nothing rather
// than a newer advert.
SandboxAd* AdSandbox::live(std::uint64_t id) const {
    auto it = m_live.find(id);
    return it == m_live.end() ? nullptr : it->second;
}

std::uint64_t AdSandbox::enrol(SandboxAd& ad) {
    const std::uint64_t id = m_nextId++;
    m_live.emplace(id, &ad);
    return id;
}

// Drops each reference to the advert: table entry, waiting notices, full-screen slot and banner.
// The presenter is told of the closing, but the advert gets no closed callback because it may be
// in its destructor.
void AdSandbox::withdraw(SandboxAd& ad) {
    m_live.erase(ad.m_id);
    std::erase_if(m_pending, [&](const Pending& p) { return p.id == ad.m_id; });
    if (m_fullScreen == ad.m_id) {
        m_fullScreen = 0;
        m_presenter->fullScreenClosed(ad.m_view);
    }
    hideBanner(ad);
}

void AdSandbox::queueLoad(SandboxAd& ad) {
    // A new request replaces the waiting one and restarts the delay: with a delay of 2 s, requests
    // at 1 s and 2 s give one result at 4 s. Both still count as load requests.
    std::erase_if(m_pending,
                  [&](const Pending& p) { return p.id == ad.m_id && p.notice == Notice::LoadDone; });
    m_pending.push_back(
        {ad.m_id, m_engine.time().unscaledTime + fillOf(ad.network()).loadDelay, Notice::LoadDone});
    // Packs network and format into one key, which stays unique while format values are below 8;
    // loadRequests must use the same formula.
    ++m_loadRequests[static_cast<int>(ad.network()) * 8 + static_cast<int>(ad.format())];
}

int AdSandbox::loadRequests(AdNetworkKind network, AdFormat format) const {
    auto it = m_loadRequests.find(static_cast<int>(network) * 8 + static_cast<int>(format));
    return it == m_loadRequests.end() ? 0 : it->second;
}

bool AdSandbox::openFullScreen(SandboxAd& ad) {
    // Presenting uses up the load, so another showing needs a new requestLoad. A refused call
    // leaves the load as it was.
    if (!ad.m_loaded || live(m_fullScreen)) return false;
    ad.m_loaded = false;
    m_fullScreen = ad.m_id;
    m_fullScreenSince = m_engine.time().unscaledTime;
    const float countdown = ad.format() == AdFormat::RewardedVideo ? m_config.rewardedCountdown : 0.0f;
    m_presenter->fullScreenOpened(ad.m_view, countdown);
    // Queued rather than called here, so opened runs from a later frameBegin and not inside the
    // caller's present.
    m_pending.push_back({ad.m_id, m_fullScreenSince, Notice::Opened});
    return true;
}

void AdSandbox::showBanner(SandboxAd& ad, const AdStrip& strip) {
    // The id is listed once however often the strip is shown, but the presenter hears of each call
    // and so gets a changed strip.
    if (!ad.m_stripShown) m_banners.push_back(ad.m_id);
    ad.m_stripShown = true;
    m_presenter->bannerShown(ad.m_id, ad.m_view, strip);
}

void AdSandbox::hideBanner(SandboxAd& ad) {
    if (!ad.m_stripShown) return;
    ad.m_stripShown = false;
    std::erase(m_banners, ad.m_id);
    m_presenter->bannerHidden(ad.m_id);
}

void AdSandbox::post(std::function<void()> action) {
    m_posted.push_back(std::move(action));
}

void AdSandbox::frameBegin() {
    const double now = m_engine.time().unscaledTime;
    // The list is swapped out before it runs, so an action posted by another action waits for the
    // next frame.
    for (const auto& action : std::exchange(m_posted, {}))
        action();
    // Due notices are moved out first because their callbacks may queue loads or withdraw adverts,
    // which changes m_pending. The small tolerance absorbs rounding in the time sums.
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // The stable sort delivers notices with the same due time in the order they were queued.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (const Pending& p : due) {
        // A handler of an earlier notice may have destroyed this advert.
        SandboxAd* ad = live(p.id);
        if (!ad) continue;
        if (p.notice == Notice::Opened) {
            ad->opened();
            continue;
        }
        const float fill = fillOf(ad->network()).fill;
        // A fill of 1 or more succeeds and 0 fails without drawing a number. Otherwise the draw is
        // divided by 2 to the 24th, which maps a 32-bit generator to 0 up to but not including 1;
        // at fill 0.5, a draw of 0.49 fills and 0.5 does not.
        const bool filled =
            fill >= 1.0f || (fill > 0.0f && static_cast<float>(m_random() >> 8) / 16777216.0f < fill);
        // Set before the callback so that the handler can present the advert at once.
        ad->m_loaded = filled;
        ad->loadResult(filled, filled ? std::string() : std::string("No fill"));
    }
    // Looked up only now, since the callbacks above may have opened or closed a full-screen
    // advert.
    if (SandboxAd* ad = live(m_fullScreen)) {
        const double shownFor = now - m_fullScreenSince;
        if (ad->format() == AdFormat::RewardedVideo)
            m_presenter->countdown(std::max(0.0f, m_config.rewardedCountdown - static_cast<float>(shownFor)));
        // A negative autoCloseSeconds turns automatic closing off.
        if (m_config.autoCloseSeconds >= 0 && shownFor + 1e-9 >= m_config.autoCloseSeconds) closeFullScreen();
    }
}

bool AdSandbox::endFullScreen(bool asClose) {
    SandboxAd* ad = live(m_fullScreen);
    if (!ad) return false;
    // Cleared before the callback so that the handler can present another advert. An opening
    // notice still waiting is dropped too, so it cannot arrive after the end.
    m_fullScreen = 0;
    std::erase_if(m_pending,
                  [&](const Pending& p) { return p.id == ad->m_id && p.notice == Notice::Opened; });
    // Only a rewarded video can end unwatched: with a countdown of 5 s, closing after 3 s reports
    // false and after 5 s true.
    const bool watched =
        ad->format() != AdFormat::RewardedVideo ||
        m_engine.time().unscaledTime - m_fullScreenSince + 1e-9 >= m_config.rewardedCountdown;
    m_presenter->fullScreenClosed(ad->m_view);
    // Last use of `ad`: the handler may destroy it.
    if (asClose)
        ad->closed(watched);
    else
        ad->activityDestroyed();
    return true;
}

bool AdSandbox::closeFullScreen() {
    return endFullScreen(true);
}

// Ends the advert through activityDestroyed instead of closed, so no watched result is reported.
bool AdSandbox::destroyActivity() {
    return endFullScreen(false);
}

bool AdSandbox::clickFullScreen() {
    SandboxAd* ad = live(m_fullScreen);
    if (!ad) return false;
    ad->clicked();
    return true;
}

// The pointer leads into the advert itself and must not be kept beyond its lifetime; banners
// returns copies instead.
const AdView* AdSandbox::fullScreen() const {
    SandboxAd* ad = live(m_fullScreen);
    return ad ? &ad->m_view : nullptr;
}

std::vector<AdView> AdSandbox::banners() const {
    std::vector<AdView> out;
    for (std::uint64_t id : m_banners)
        if (SandboxAd* ad = live(id)) out.push_back(ad->m_view);
    return out;
}

} // namespace host
