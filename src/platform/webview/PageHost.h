#pragma once

#include <string>
#include <utility>

#include "platform/webview/PagePainter.h"
#include "platform/webview/PageResources.h"

namespace platform {

/// Answers the HTML engine's questions about the view and the web, and keeps its layout within a budget.
class PageHost final : public PagePainter {
public:
    /// What is left for one layout.
    struct Budget {
        int layoutSteps = 50'000;
        int selectorMatches = 2'000'000;
        /// A style sheet may import itself.
        int imports = 16;
    };

    explicit PageHost(std::string address) : _address(std::move(address)) {}

    const PageResources& resources() const { return _resources; }
    Size viewSize() const { return _viewSize; }
    void beginLayout(Size viewSize);
    /// The full address of a link on the page or, given its address, in a style sheet.
    std::string resolve(const char* link, const char* sheetAddress) const;

    void set_base_url(const char* address) override;
    void import_css(std::string& text, const std::string& link, std::string& sheetAddress) override;
    void load_image(const char* link, const char* sheetAddress, bool redrawOnReady) override;
    void get_image_size(const char* link, const char* sheetAddress, litehtml::size& size) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string& culture) const override;
    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                          const litehtml::document::ptr& document) override;

    // The view has no title bar, and finds the links under the pointer by itself.
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}

private:
    const classic::Pixels& picture(const char* link, const char* sheetAddress) override;

    std::string _address;
    std::string _base;
    Size _viewSize;
    PageResources _resources;
    Budget _budget;
};

}  // namespace platform
