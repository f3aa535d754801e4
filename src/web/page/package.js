// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition as a package for the school's learning platform (SCORM 1.2, which
// Moodle, ILIAS and OPAL take without a plugin): the folder's files, each listed in the
// manifest at the package's root, which launches index.html. The build writes the manifest
// with this script under node (scripts/scorm_package.mjs); the teacher's panel makes the
// same package with the class's settings of the moment as its mosaika.conf.
"use strict";

const MosaikaPackage = (() => {
  const ManifestName = "imsmanifest.xml";
  const SettingsName = "mosaika.conf";

  const escaped = (text) =>
    text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

  // One organization with one item, one SCO that is the whole folder.
  function manifest(files) {
    const listed = files
      .filter((name) => name !== ManifestName)
      .map((name) => `      <file href="${escaped(name)}"/>`)
      .join("\n");
    return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="org.example.mosaika" version="1.2"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="mosaika">
    <organization identifier="mosaika">
      <title>Mosaika II</title>
      <item identifier="spiel" identifierref="spiel-dateien" isvisible="true">
        <title>Mosaika II</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="spiel-dateien" type="webcontent" adlcp:scormtype="sco" href="index.html">
${listed}
    </resource>
  </resources>
</manifest>
`;
  }

  // The files the manifest lists, in its order.
  function filesOf(manifestText) {
    return [...manifestText.matchAll(/<file href="([^"]*)"\/>/g)].map((match) =>
      match[1].replace(/&quot;/g, '"').replace(/&gt;/g, ">").replace(/&lt;/g, "<").replace(/&amp;/g, "&")
    );
  }

  // Raw deflate, as a zip stores it, where it makes the file smaller: many schools' platforms
  // take uploads of a few megabytes at most.
  async function deflated(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream("deflate-raw"));
    const packed = new Uint8Array(await new Response(stream).arrayBuffer());
    return packed.length < bytes.length ? packed : undefined;
  }

  // files: [{ name, bytes }] of the folder; `settings`: the class's settings file, or null
  // to keep the folder's own. Returns the package's bytes, the manifest first.
  async function pack(files, settings) {
    const kept = files.filter((file) => file.name !== ManifestName && (settings === null || file.name !== SettingsName));
    if (settings !== null) kept.push({ name: SettingsName, bytes: new TextEncoder().encode(settings) });
    const text = manifest(kept.map((file) => file.name));
    const all = [{ name: ManifestName, bytes: new TextEncoder().encode(text) }, ...kept];
    const time = new Date();
    return MosaikaZip.archive(
      await Promise.all(all.map(async (file) => ({ ...file, time, deflated: await deflated(file.bytes) })))
    );
  }

  // In the page: this folder's files, as its manifest lists them, fetched from the server
  // (or the offline copy), with the class's settings; the package's bytes.
  async function make(settings) {
    const fetched = async (name) => {
      const response = await fetch(name, { cache: "no-cache" });
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      return new Uint8Array(await response.arrayBuffer());
    };
    const names = filesOf(new TextDecoder().decode(await fetched(ManifestName))).filter((name) => name !== SettingsName);
    const files = await Promise.all(names.map(async (name) => ({ name, bytes: await fetched(name) })));
    return pack(files, settings);
  }

  return { manifest, filesOf, pack, make, ManifestName };
})();

