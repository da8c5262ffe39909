/*
 * Loads one small SVG tick through gdk-pixbuf on a thread started by the constructor. The tick is
 * wrapped the way GTK wraps a symbolic image: a base64 data include inside an outer SVG that
 * carries a style sheet. The image is freed as soon as it loads, because only the loading matters.
 * Wait joins the thread and returns whether the load worked, and the destructor calls Wait so that
 * the thread is joined before the object is gone.
 */
#include "app/SymbolicImageWarmUp.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

namespace {

// A tick the size of a check box's mark.
constexpr char kImage[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"14\" height=\"14\">"
    "<path d=\"M 2 7 L 6 11 L 12 3\" style=\"fill:none;stroke:#2e3436;stroke-width:2\"/>"
    "</svg>";

// GTK colours a symbolic image by wrapping it, as data, in an image with a style sheet.
bool LoadAsGtkDoes() {
    // The length leaves out the array's terminating NUL, which is not part of the image.
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(kImage), sizeof kImage - 1);
    gchar* wrapped = g_strconcat(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xi=\"http://www.w3.org/2001/XInclude\" width=\"14\" height=\"14\">\n"
        "  <style type=\"text/css\">\n"
        "    rect,circle,path { fill: rgb(46,52,54) !important; }\n"
        "    .warning { fill: rgb(245,121,0) !important; }\n"
        "  </style>\n"
        "  <xi:include href=\"data:text/xml;base64,",
        encoded, "\"/>\n</svg>", nullptr);
    g_free(encoded);
    // A length of -1 makes the stream measure the NUL-terminated text, and g_free lets the stream
    // own and free `wrapped`.
    GInputStream* stream = g_memory_input_stream_new_from_data(wrapped, -1, g_free);
    GdkPixbuf* image = gdk_pixbuf_new_from_stream_at_scale(stream, 14, 14, TRUE, nullptr, nullptr);
    g_object_unref(stream);
    if (image == nullptr) {
        return false;
    }
    g_object_unref(image);
    return true;
}

}  // namespace

SymbolicImageWarmUp::SymbolicImageWarmUp() : thread([this] { loaded = LoadAsGtkDoes(); }) {}

SymbolicImageWarmUp::~SymbolicImageWarmUp() {
    Wait();
}

bool SymbolicImageWarmUp::Wait() {
    if (thread.joinable()) {
        thread.join();
    }
    // `loaded` is read only after the join, so the thread's write to it is seen.
    return loaded;
}
