// The chart and the schedule taken out of the page: PNG from the canvas itself through the
// browser's encoder, SVG from the core, the schedule's TSV on the clipboard with the core's
// HTML table beside it, and the data's bytes as lumivor.txt, or as lumivor.tsv or
// lumivor.csv for a table, by its separator, so that opened again it reads the same.
function DownloadBlob(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function DownloadPng(canvas) {
  canvas.toBlob((blob) => DownloadBlob(blob, 'lumivor.png'), 'image/png');
}

function DownloadSvg(core, chart) {
  const svg = core.svg(chart.view());
  DownloadBlob(new Blob([svg], {type: 'image/svg+xml'}), 'lumivor.svg');
}

function DownloadDataFile(bytes, isTable) {
  if (!isTable) {
    DownloadBlob(new Blob([bytes], {type: 'text/plain;charset=windows-1251'}), 'lumivor.txt');
    return;
  }
  const tab = 9;
  const tsv = bytes.includes(tab);
  DownloadBlob(
      new Blob([bytes], {type: tsv ? 'text/tab-separated-values' : 'text/csv'}), tsv ? 'lumivor.tsv' : 'lumivor.csv');
}

async function CopySchedule(core, language) {
  const item = new ClipboardItem({
    'text/plain': new Blob([core.tsv(language)], {type: 'text/plain'}),
    'text/html': new Blob([core.scheduleHtml(language)], {type: 'text/html'}),
  });
  await navigator.clipboard.write([item]);
}
