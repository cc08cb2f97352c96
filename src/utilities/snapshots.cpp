/*
 * Writes the current LCD contents to disk as a picture file named after an identifier the user
 * picks. Both savers ask for the identifier first and copy the LCD only once it is given. The TIFF
 * is built in the shared transfer buffer, the EPS in three strings written one after the other.
 */
#include "utilities/snapshots.h"

#include <cstring>
#include <string>

#include "core/access/image.h"
#include "pc/pc.h"
#include "utilities/eps_snapshot.h"
#include "utilities/lcd_picture.h"
#include "utilities/transfer_buffer.h"
#include "utilities/utility_file.h"
#include "utilities/utility_file_names.h"
#include "utilities/utility_prompts.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

// build_lcd_picture is given no buffer size, so this check is what ties the TIFF's size to
// g_transfer.
static_assert(kTiffFileSize <= kTransferSize);

// The LCD memory as it is now, 1 = dark.
void copy_lcd(uint8_t* lcd) { std::memcpy(lcd, lcd_bytes().data(), kLcdSize); }

// The identifier and the start of the saving message; 0 when the user cancels.
char start_snapshot(const char* progress) {
  char id = read_identifier(true);
  if (id == 0) return 0;
  clear_message_area();
  show_progress(progress);
  return id;
}

}  // namespace

void save_tiff() {
  char id = start_snapshot("Saving TIFF file...             ");
  if (id == 0) return;
  uint8_t lcd[kLcdSize];
  copy_lcd(lcd);
  int size = build_lcd_picture(lcd, true, g_transfer);
  write_utility_file(utility_file_name(id, "TIF"), {{g_transfer, size}}, [] {});
}

void save_eps() {
  char id = start_snapshot("Saving POSTSCRIPT file...       ");
  if (id == 0) return;
  uint8_t lcd[kLcdSize];
  copy_lcd(lcd);
  const std::string head = eps_head(id, pc::the_pc().now());
  const std::string data = eps_image_data(lcd);
  const std::string tail = eps_tail();
  // The pieces only point into head, data and tail, which must therefore outlive this call.
  write_utility_file(utility_file_name(id, "EPS"),
                     {{head.data(), static_cast<int>(head.size())},
                      {data.data(), static_cast<int>(data.size())},
                      {tail.data(), static_cast<int>(tail.size())}},
                     [] {});
}

}  // namespace vexa
