// Drawing the interpreted pages with cairo: each dot a small filled circle of ribbon ink on
// white paper.
#include "utilities/printout/render_print.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cctype>
#include <cstdio>

#include "utilities/printout/printout.h"

namespace vexa {
namespace {

constexpr double kPointsPerInch = 72.0;
// The leading double keeps the division exact: 72 * 6120 / 720 = 612 points, and 72 * 2376 / 216 =
// 792 for the height.
constexpr double kPageWidthPt = kPointsPerInch * kPaperWidth / kUnitsX;
constexpr double kPageHeightPt = kPointsPerInch * kPaperHeight / kUnitsY;
constexpr double kDotRadiusPt = 0.5;   // a pin as wide as the pin pitch, 1/72 inch
constexpr double kInk = 0.08;          // grey level of the ribbon
constexpr const char* kPdf = ".pdf";
constexpr const char* kPng = ".png";

// Only `s` is lowered, so `suffix` must be lower case itself; "OUT.PDF" then matches ".pdf".
bool ends_with(const std::string& s, const char* suffix) {
  std::string t(suffix);
  if (s.size() < t.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
  return true;
}

// Cairo hands over its output in pieces, in order; `closure` is the vector that collects them and
// must live until the surface is finished.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Works in points on any surface. The white paint comes first because a new RGB24 image starts out
// black.
void draw_page(cairo_t* cr, const PrintedPage& page) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, kInk, kInk, kInk);
  for (const Dot& d : page.dots) {
    double x = kPointsPerInch * d.x / kUnitsX;
    double y = kPointsPerInch * d.y / kUnitsY;
    // Without a new sub-path, cairo_arc would draw a line from the previous dot to this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, kDotRadiusPt, 0, 2 * 3.14159265358979323846);
  }
  // One fill for all dots: the circles run in the same direction, so under cairo's default winding
  // rule overlapping dots stay solid.
  cairo_fill(cr);
}

bool write_pdf(const Printout& p, const std::string& path, const FileWriter& write,
               RenderResult* r) {
  std::vector<uint8_t> file;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(append_bytes, &file, kPageWidthPt, kPageHeightPt);
  cairo_t* cr = cairo_create(surface);
  for (const PrintedPage& page : p.pages) {
    draw_page(cr, page);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing the surface delivers the rest of the PDF to `file`. The status is read after that,
  // to include late errors, and before the surface is destroyed.
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    r->error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  if (!write(path, file, &r->error)) return false;
  r->files.push_back(path);
  return true;
}

// Cuts off the extension by its length, so `path` must already be known to end in it. The
// extension is copied from `path` and keeps its case: page 2 of 3 for "a.PNG" is "a-2.PNG".
std::string page_file(const std::string& path, int page, int pages) {
  if (pages == 1) return path;
  std::string stem = path.substr(0, path.size() - std::char_traits<char>::length(kPng));
  return stem + "-" + std::to_string(page) + path.substr(stem.size());
}

bool write_pngs(const Printout& p, const std::string& path, const FileWriter& write,
                RenderResult* r) {
  // 144 / 72 = 2 pixels per point, which makes a page 1224 by 1584 pixels; adding 0.5 rounds
  // instead of truncating.
  const double scale = static_cast<double>(kPngDotsPerInch) / kPointsPerInch;
  const int width = static_cast<int>(kPageWidthPt * scale + 0.5);
  const int height = static_cast<int>(kPageHeightPt * scale + 0.5);
  int pages = static_cast<int>(p.pages.size());
  for (int i = 0; i < pages; ++i) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    draw_page(cr, p.pages[i]);
    cairo_destroy(cr);
    std::string name = page_file(path, i + 1, pages);
    std::vector<uint8_t> file;
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, append_bytes, &file);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      r->error = "cannot write " + name + ": " + cairo_status_to_string(status);
      return false;
    }
    // A failure ends the loop, but pages written earlier remain and stay listed in r->files.
    if (!write(name, file, &r->error)) return false;
    r->files.push_back(name);
  }
  return true;
}

}  // namespace

RenderResult render_print(const std::vector<uint8_t>& bytes, const std::string& out_path,
                          const FileWriter& write) {
  RenderResult r;
  bool pdf = ends_with(out_path, kPdf);
  // The name is checked before anything is interpreted or written, so a wrong ending leaves pages
  // and files empty.
  if (!pdf && !ends_with(out_path, kPng)) {
    r.error = "the output name must end in .pdf or .png: " + out_path;
    return r;
  }
  Printout p = interpret_printout(bytes.data(), bytes.size());
  for (const std::string& w : p.warnings) std::fprintf(stderr, "render-print: %s\n", w.c_str());
  r.warnings = static_cast<int>(p.warnings.size());
  r.pages = static_cast<int>(p.pages.size());
  r.ok = pdf ? write_pdf(p, out_path, write, &r) : write_pngs(p, out_path, write, &r);
  return r;
}

}  // namespace vexa
