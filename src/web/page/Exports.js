// The chart and the schedule taken out of the page: PNG from the canvas itself through the
// browser's encoder, SVG from the core, the schedule's TSV on the clipboard with the core's
// HTML table beside it, and the data file's bytes as lumivor.txt.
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

function DownloadDataFile(bytes) {
  DownloadBlob(new Blob([bytes], {type: 'text/plain;charset=windows-1251'}), 'lumivor.txt');
}

async function CopySchedule(core, language) {
  const item = new ClipboardItem({
    'text/plain': new Blob([core.tsv(language)], {type: 'text/plain'}),
    'text/html': new Blob([core.scheduleHtml(language)], {type: 'text/html'}),
  });
  await navigator.clipboard.write([item]);
}
