/*
 * Reads and writes whole files through standard streams, with asset names resolved against one
 * root folder, and extracts single entries from a zip archive held in memory. Read failures come
 * back as empty text, so callers cannot tell an empty file from a missing one.
 */
#include "TARVO/detail/AssetFiles.h"

#include <zip.h>

#include <fstream>
#include <sstream>

namespace tarvo_detail {

std::string assetRoot = PEBBLETON_ASSETS_DIR;

std::string fullPathForAsset(const std::string& name) {
    const std::string path = assetRoot + "/" + name;
    return std::ifstream(path).is_open() ? path : "";
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string readAssetFile(const std::string& name) { return readFile(assetRoot + "/" + name); }

bool writeFile(const std::string& path, const std::string& data) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << data;
    return static_cast<bool>(file);
}

std::string writablePath() { return "/tmp/pebbleton-data/"; }
std::string cachePath() { return "/tmp/pebbleton-cache/"; }

std::string zipEntry(const char* archive, size_t size, const std::string& entryName) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the archive bytes owned by the caller, so they must stay valid until the
    // archive is closed.
    zip_source_t* source = zip_source_buffer_create(archive, size, 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    std::string data;
    if (!zip) {
        // A successful open takes over the source and zip_close releases it; only after a failed
        // open must it be freed here.
        if (source) zip_source_free(source);
        return data;
    }
    zip_stat_t stat;
    zip_file_t* file = zip_stat(zip, entryName.c_str(), 0, &stat) == 0 ? zip_fopen(zip, entryName.c_str(), 0) : nullptr;
    if (file) {
        data.resize(stat.size);
        // A short read, or the -1 of an error, discards the partly filled buffer, so a caller gets
        // the whole entry or nothing.
        if (zip_fread(file, data.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) data.clear();
        zip_fclose(file);
    }
    zip_close(zip);
    return data;
}

}  // namespace tarvo_detail
