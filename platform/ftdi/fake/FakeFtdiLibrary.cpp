/*
 * Holds its device records behind one mutex. Each call on a handle passes its step and a log text
 * to enter and acts only when that returns FtdiOk, so a failure a test set for a step comes back
 * unchanged. Listing takes two calls in order: createDeviceInfoList stores a snapshot in listed_,
 * and getDeviceInfoList hands back that snapshot. Writes go through writeBytes, which may produce
 * received bytes by calling the device's responder.
 */
#include "FakeFtdiLibrary.h"

#include <algorithm>
#include <cstring>

namespace tamberlo::test {

// Info and EEPROM carry the same ids, description and serial, so a test that reads either one sees
// a single identity.
FakeFtdiDevice FakeFt232r(std::uint16_t productId, std::uint32_t location, const std::string& serial) {
    FakeFtdiDevice d;
    d.info.type = FtdiChip232R;
    d.info.vendorId = FtdiVendorId;
    d.info.productId = productId;
    d.info.locationId = location;
    d.info.serialNumber = serial;
    d.info.description = "FT232R USB UART";
    d.eeprom.vendorId = FtdiVendorId;
    d.eeprom.productId = productId;
    d.eeprom.manufacturer = "FTDI";
    d.eeprom.manufacturerId = "FT";
    d.eeprom.description = d.info.description;
    d.eeprom.serialNumber = serial;
    d.eeprom.driverSelect232R = 1;
    return d;
}

FtdiProgramData FakeFtdiLibrary::eeprom(int index) const {
    std::lock_guard lock(mutex_);
    // at() throws std::out_of_range for an index with no device instead of reading past the end.
    return devices_.at(std::size_t(index)).device.eeprom;
}

int FakeFtdiLibrary::createDeviceInfoList(std::uint32_t& count) {
    std::lock_guard lock(mutex_);
    // Zeroed before the failure check, so a failing List reports no devices and keeps the previous
    // snapshot in listed_.
    count = 0;
    if (auto f = failures_.find(FtdiStep::List); f != failures_.end()) return f->second;
    listed_.clear();
    for (const auto& s : devices_) {
        FtdiDeviceInfo info = s.device.info;
        // Flag 1 marks a device that some handle already holds open; no handle is ever given out
        // in the listing.
        info.flags = s.handle ? 1 : 0;
        info.handle = 0;
        listed_.push_back(info);
    }
    count = std::uint32_t(listed_.size());
    return FtdiOk;
}

int FakeFtdiLibrary::getDeviceInfoList(std::vector<FtdiDeviceInfo>& devices) {
    std::lock_guard lock(mutex_);
    // The snapshot from the last createDeviceInfoList, not the devices as they are now: a device
    // added afterwards stays invisible until the next listing, and the result is empty before the
    // first one.
    devices = listed_;
    return FtdiOk;
}

int FakeFtdiLibrary::open(int index, FtdiHandle& handle) {
    std::lock_guard lock(mutex_);
    handle = 0;
    if (index < 0 || std::size_t(index) >= devices_.size()) return FtdiDeviceNotFound;
    State& s = devices_[std::size_t(index)];
    // Logged before the failure check, so an open that was made to fail still shows in calls.
    s.calls.push_back("Open");
    if (auto f = failures_.find(FtdiStep::Open); f != failures_.end()) return f->second;
    if (s.handle) return FtdiDeviceNotOpened;  // held by someone else
    // Handles count up from 0x100 with a new one for each open. Bytes injected before opening are
    // dropped.
    s.handle = handle = nextHandle_++;
    s.rx.clear();
    return FtdiOk;
}

int FakeFtdiLibrary::close(FtdiHandle handle) { return closeHandle(handle); }

int FakeFtdiLibrary::getDriverVersion(FtdiHandle handle, std::uint32_t& version) {
    std::lock_guard lock(mutex_);
    State* s;
    // Filled in before enter, so the caller gets this version even when the step fails.
    version = 0x00021234;
    return enter(handle, FtdiStep::DriverVersion, "", s);
}

int FakeFtdiLibrary::setUsbParameters(FtdiHandle handle, std::uint32_t inSize, std::uint32_t outSize) {
    std::lock_guard lock(mutex_);
    State* s;
    return enter(handle, FtdiStep::UsbParameters, "SetUsbParameters " + std::to_string(inSize) + " " + std::to_string(outSize),
                 s);
}

int FakeFtdiLibrary::setLatencyTimer(FtdiHandle handle, std::uint8_t ms) {
    std::lock_guard lock(mutex_);
    State* s;
    // The uint8_t becomes a number in the log, so a 2 ms timer logs as "SetLatencyTimer 2".
    return enter(handle, FtdiStep::LatencyTimer, "SetLatencyTimer " + std::to_string(ms), s);
}

int FakeFtdiLibrary::setTimeouts(FtdiHandle handle, std::uint32_t readMs, std::uint32_t writeMs) {
    std::lock_guard lock(mutex_);
    State* s;
    return enter(handle, FtdiStep::Timeouts, "SetTimeouts " + std::to_string(readMs) + " " + std::to_string(writeMs), s);
}

int FakeFtdiLibrary::setDataCharacteristics(FtdiHandle handle, std::uint8_t bits, std::uint8_t stopBits, std::uint8_t parity) {
    std::lock_guard lock(mutex_);
    State* s;
    return enter(handle, FtdiStep::DataCharacteristics,
                 "SetDataCharacteristics " + std::to_string(bits) + " " + std::to_string(stopBits) + " " + std::to_string(parity),
                 s);
}

int FakeFtdiLibrary::setBaudRate(FtdiHandle handle, std::uint32_t baud) {
    std::lock_guard lock(mutex_);
    State* s;
    const int r = enter(handle, FtdiStep::BaudRate, "SetBaudRate " + std::to_string(baud), s);
    // Kept only on success; later responder calls receive this rate.
    if (r == FtdiOk) s->baud = baud;
    return r;
}

int FakeFtdiLibrary::purge(FtdiHandle handle, std::uint32_t mask) {
    std::lock_guard lock(mutex_);
    State* s;
    const int r = enter(handle, FtdiStep::Purge, "Purge " + std::to_string(mask), s);
    // Only the receive bytes go, and only when the mask has the FtdiPurgeRx bit; the transmit side
    // is left as it is.
    if (r == FtdiOk && (mask & FtdiPurgeRx)) s->rx.clear();
    return r;
}

int FakeFtdiLibrary::getStatus(FtdiHandle handle, FtdiQueueStatus& status) {
    std::lock_guard lock(mutex_);
    State* s;
    status = {};
    const int r = enter(handle, FtdiStep::Status, "", s);
    // Counted whenever a device record was found, including polls made to fail, so a test sees
    // every attempt.
    if (s) ++s->statusCalls;
    // Reports how many injected or responded bytes are still waiting; every other field stays zero
    // from the reset above.
    if (r == FtdiOk) status.rxBytes = std::uint32_t(s->rx.size());
    return r;
}

int FakeFtdiLibrary::read(FtdiHandle handle, void* buffer, std::uint32_t size, std::uint32_t& got) {
    return readBytes(handle, FtdiStep::Read, buffer, size, got);
}

int FakeFtdiLibrary::write(FtdiHandle handle, const void* buffer, std::uint32_t size, std::uint32_t& written) {
    return writeBytes(handle, FtdiStep::Write, buffer, size, written,
                      [](const State& s, const std::string& bytes) -> std::function<std::string()> {
                          // No responder means no reply at all. Otherwise the closure takes copies
                          // of the responder, the bytes and the baud rate, so it can run after the
                          // lock is released without touching the device record.
                          if (!s.device.respond) return {};
                          return [respond = s.device.respond, bytes, baud = s.baud] { return respond(bytes, baud); };
                      });
}

int FakeFtdiLibrary::eepromRead(FtdiHandle handle, FtdiProgramData& data) {
    std::lock_guard lock(mutex_);
    State* s;
    // The log shows the version and signatures the caller sent, so a test can check what was asked
    // for.
    const int r = enter(handle, FtdiStep::EepromRead,
                        "EepromRead " + std::to_string(data.version) + " " + std::to_string(data.signature1) + " " +
                            std::to_string(data.signature2),
                        s);
    if (r != FtdiOk) return r;
    // Only identity fields are copied, so the caller's version, signatures and other fields come
    // back as they were passed.
    const FtdiProgramData& e = s->device.eeprom;
    data.vendorId = e.vendorId;
    data.productId = e.productId;
    data.manufacturer = e.manufacturer;
    data.manufacturerId = e.manufacturerId;
    data.description = e.description;
    data.serialNumber = e.serialNumber;
    data.driverSelect232R = e.driverSelect232R;
    return FtdiOk;
}

int FakeFtdiLibrary::eepromProgram(FtdiHandle handle, const FtdiProgramData& data) {
    std::lock_guard lock(mutex_);
    State* s;
    const int r = enter(handle, FtdiStep::EepromProgram, "EepromProgram", s);
    if (r != FtdiOk) return r;
    // Replaces the whole stored EEPROM, so later reads and eeprom(index) see the programmed data;
    // programs counts only successful programmings.
    s->device.eeprom = data;
    ++s->programs;
    return FtdiOk;
}

int FakeFtdiLibrary::cyclePort(FtdiHandle handle) {
    std::lock_guard lock(mutex_);
    State* s;
    const int r = enter(handle, FtdiStep::CyclePort, "CyclePort", s);
    // Only a successful cycle counts, and the handle stays open.
    if (r == FtdiOk) ++s->cycles;
    return r;
}

}  // namespace tamberlo::test
