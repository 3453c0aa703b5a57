// Rich text markup, laid out at a width that makes it wrap.

#include "qorCore/component/ui/richText/RichText.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::startEngineOnACopyOfThePack();
    return 0;
}

// An input that makes no text still runs its frame and returns 0, so it counts as a read input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string markup(reinterpret_cast<const char*>(data), size);
    if (cc::RichText* text = cc::RichText::createWithXML(markup)) {
        // The text must stop taking its size from its content first, or the width of 120 set next
        // would not make it wrap.
        text->ignoreContentAdaptWithSize(false);
        text->setContentSize({120, 0});
        fuzzing::show(text);
    }
    // The text is only attached to the stage so far; its layout runs in this frame, which then
    // removes it.
    fuzzing::endFrame();
    return 0;
}

std::vector<std::string> fuzzing::seeds() {
    return {"<font size='20' color='#10203040'><small>a</small><big><b><i>b</i></b></big></font>",
            "<u><del>a</del></u><outline size='2'><glow>a</glow></outline>",
            "<shadow color='#123' offsetWidth='5' blurRadius='3'>a</shadow><br/>",
            "<a href='x'>go</a><img src='icon/coin.png' width='40'/>",
            "一二三四五六七八九十 <b>long words without spaces</b>&amp;&lt;",
            "<font size='99999' color='#12'><big>c</big></font><outline size='9999'>d</outline>"};
}
