/*
 * Plays a printer port whose paper is a host file. The status byte set by the user decides whether
 * a byte is taken, and a list of faults makes chosen bytes time out; a byte that passes both is
 * appended to the file.
 */
#include "hosts/posix/printer_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "pc/pc.h"

namespace vexa::posix {
namespace {

constexpr uint8_t kRefusingBits = pc::kPrinterTimeout | pc::kPrinterIoError | pc::kPrinterOutOfPaper;
constexpr int kNewFileMode = 0666;
constexpr int kHexBase = 16;

}  // namespace

PrinterPort::PrinterPort(PrinterOptions options) : options_(std::move(options)) {}

PrinterPort::~PrinterPort() {
  if (fd_ >= 0) ::close(fd_);
}

// Starts afresh: the count of offered bytes returns to 0, and the next byte taken opens the newly
// named file.
void PrinterPort::set_options(PrinterOptions options) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  offered_ = 0;
  options_ = std::move(options);
}

bool PrinterPort::open_file() {
  if (fd_ < 0) fd_ = ::open(options_.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
  return fd_ >= 0;
}

uint8_t PrinterPort::print(uint8_t byte) {
  const uint8_t s = options_.status;
  // Refused bytes count as well. With a fault at 3 the third byte offered times out, and offering
  // it again makes it number 4, which can print.
  ++offered_;
  if (s & kRefusingBits) return s;
  if (!(s & pc::kPrinterSelected)) return s | pc::kPrinterTimeout;
  if (std::find(options_.faults.begin(), options_.faults.end(), offered_) != options_.faults.end())
    return s | pc::kPrinterTimeout;
  // The file is opened at the first byte, so that a run that prints nothing leaves no file.
  if (!open_file()) return s | pc::kPrinterIoError;
  for (;;) {
    ssize_t n = ::write(fd_, &byte, 1);
    if (n == 1) return s;
    if (n < 0 && errno == EINTR) continue;
    return s | pc::kPrinterIoError;
  }
}

bool parse_printer_status(const std::string& text, uint8_t* status) {
  if (text.size() != 2) return false;
  int v = 0;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // "b0" gives 11, then 11 * 16 + 0 = 176.
    v = v * kHexBase + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  *status = static_cast<uint8_t>(v);
  return true;
}

}  // namespace vexa::posix
